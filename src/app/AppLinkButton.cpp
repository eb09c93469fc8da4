/*
 * Puts the broadcast's picture button into a scene and acts on a tap by the link's kind: a message
 * dialog, a featured page or an address handed to the platform. The button is added before its
 * picture is requested, so its place and size come from the link and not from the downloaded
 * picture.
 */
#include "app/App.h"

#include "app/BaseScene.h"
#include "dialogs/DialogMessage.h"
#include "platform/engine/window/Application.h"
#include "scenes/KOL.h"
#include "widgets/Buttons.h"
#include "widgets/pictures/CDownloadSprite.h"

#include <algorithm>

namespace {

constexpr int kLinkButtonZ = 88888;

void follow(BaseScene* scene, const LinkEntry& link)
{
    switch (link.kind) {
    case LinkEntry::Kind::MessageBox: {
        DialogMessage* dialog = DialogMessage::createDialog(scene, DialogMessage::kOk);
        dialog->setTitle(link.text);
        dialog->setUrl(link.linkUrl);
        dialog->show();
        break;
    }
    case LinkEntry::Kind::FeaturedPage:
        KOL::showPage(scene, link.linkUrl, link.text);
        break;
    default:
        ax::Application::openURL(link.linkUrl);
    }
}

} // namespace

void App::createLinkButton(BaseScene* scene)
{
    // Only the first link for the scene counts. If it lacks a picture or an address, no later one
    // is tried.
    const auto link = std::ranges::find(links, static_cast<int>(BaseScene::currentSceneId), &LinkEntry::sceneId);
    if (link == links.end() || link->pictureUrl.empty() || link->linkUrl.empty())
        return;

    CDownloadSprite* picture = CDownloadSprite::create();
    picture->setContentSize(link->size);
    const ButtonSpec spec{
        .position = link->position, .size = link->size, .name = "link", .z = kLinkButtonZ, .feedback = false};
    // The entry is copied into the handler, so a tap does not depend on `links` staying unchanged.
    scene->addChild(setUpSceneButton(CButton::create(picture), spec, [scene, entry = *link] { follow(scene, entry); }));
    picture->startDownload(link->pictureUrl, true, CDownloadSprite::kOneDay);
}
