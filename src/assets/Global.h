#pragma once

namespace ax {
class ClippingNode;
class Node;
namespace extension {
class ScrollView;
}
} // namespace ax

/// The furniture that several scenes share. Main thread only.
class Global
{
public:
    Global() = delete;

    /// Adds the background behind the parent: the server's picture when it names one, otherwise that of the hour, of
    /// which there are two sets.
    static ax::Node* createWallpaper(ax::Node* parent, bool alternate);
    /// Starts the table's opening animation above all scenes, or lets it close.
    static void createLoading(bool show);
    /// Adds the speech bubble "saydialog", which goes through `App::sayLines`. Null when there are none, or when the
    /// scene has its bubble already.
    static ax::Node* createSayDialog(ax::Node* scene);
    /// Puts the character "role" on the stage, with an area over it that makes it react to taps. Null when the
    /// character's files are missing.
    static ax::Node* createStageRole(ax::Node* stage, int roleId);
    /// Wraps a view that has no parent yet; add the result where the view would have gone.
    static ax::ClippingNode* clipScrollView(ax::extension::ScrollView* view);
};
