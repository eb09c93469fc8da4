#pragma once

#include "assets/TextureHandler.h"
#include "assets/TextureSprite.h"
#include "platform/engine/base/Data.h"

/// An atlas: one image of many frames, which are asked for by name in any letter case. A look-up never fails: a frame
/// that is not there is logged as missing and comes out blank or white. Main thread only.
class Texture
{
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// From the pack of that name ("game/card") or, when there is none, from "game/card.xml" and the image beside it.
    bool load(std::string_view name);
    /// From the bytes of a description and of an image file; the texture is cached under the key.
    bool loadFromData(const ax::Data& description, const ax::Data& image, std::string_view key);
    void clear();

    /// Never null. A trimmed frame comes as the child of an empty sprite of the untrimmed size.
    ax::Sprite* createSprite(std::string_view name) const;
    /// Never null. An atlas without frames leaves `rect` and `rotated` as they are.
    ax::Texture2D* getTexture(std::string_view name, ax::Rect& rect, bool& rotated) const;
    /// For frames that may well be absent: logs nothing.
    bool hasFrame(std::string_view name) const { return sprite_.findFrame(name) != nullptr; }

private:
    bool readDescription(const ax::Data& description);
    bool bind(ax::Texture2D* texture);

    TextureHandler handler_;
    TextureSprite sprite_;
};

// The application loads these at its start.
extern Texture atlasMisc;
extern Texture atlasSelect;
/// The words and word buttons of the interface language.
extern Texture atlasLocale;
/// The parts of the user-made character.
extern Texture atlasUpload;
/// The characters' icons.
extern Texture atlasRole;

// These are loaded while a table stands.
extern Texture atlasGameItem;
extern Texture atlasGameWord;
