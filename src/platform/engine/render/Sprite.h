#pragma once

#include "platform/engine/render/Material.h"
#include "platform/engine/render/ProgramState.h"
#include "platform/engine/render/SpriteFrame.h"
#include "platform/engine/scene/Node.h"

namespace ax {

/// A node that shows an area of a texture (see `SpriteFrame`), anchored at its middle. It takes the size of each area
/// that it is given, and another content size stretches the picture. Without a texture an area shows its plain colour;
/// a sprite with neither shows nothing, whatever its content size, and so can hold others.
class Sprite : public Node
{
public:
    static Sprite* create();
    /// Null when the file cannot be loaded.
    static Sprite* create(std::string_view path);
    /// Null without a texture.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    Sprite();
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    /// The area stays as it is.
    void setTexture(Texture2D* texture) { texture_ = texture; }
    Texture2D* getTexture() const { return texture_; }
    void setTextureRect(const Rect& rect, bool rotated = false) { setTextureRect(rect, rotated, rect.size); }
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize, const Vec2& offset = {});
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    void setSpriteFrame(SpriteFrame* frame);
    /// A new frame of what the sprite shows.
    SpriteFrame* getSpriteFrame() const;

    /// Mirrors the picture within the content; children stay as they are.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    /// Null for the plain textured program.
    void setProgramState(ProgramState* program) { program_ = program; }
    ProgramState* getProgramState() const { return program_; }
    /// How the effect that owns the program is taken off, which happens first when the sprite leaves the scene.
    void setEffectRemover(void (*remover)(Sprite*)) { effectRemover_ = remover; }

    /// The picture in the sprite's own space, in its displayed colour.
    Quad getQuad() const;
    Material getMaterial() const { return {texture_, program_, blend_}; }

    /// Replaces the program of a sprite that has a texture.
    void setGrey(bool grey, bool cascade) override;
    void onExitTransitionDidStart() override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    RefPtr<Texture2D> texture_;
    RefPtr<ProgramState> program_;
    void (*effectRemover_)(Sprite*) = nullptr;
    BlendFunc blend_;
    Rect rect_;
    Size untrimmedSize_;
    Vec2 offset_;
    bool rotated_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace ax
