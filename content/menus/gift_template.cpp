/*
 * Builds the gift pop-up as one shared prefab: a modal root holding a panel, whose GiveGift
 * component gets references to the texts, images and buttons made here.
 */
#include <algorithm>

#include "content/menus/extra_screens.h"
#include "content/texture_tables.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "services/GiveGift.h"

namespace content {

host::PrefabRef giftTemplate() {
  static host::PrefabRef p = host::makePrefab("GiftMenu", [](host::GameObject& root) {
    makeModalRoot(root, 12);
    host::GameObject& panel = addChild(root, "GiftPanel");
    auto& g = panel.AddComponent<GiveGift>();
    // As many items as there are pictures of each kind.
    g.totalShirts = std::min(g.totalShirts, pictureCount("shirts"));
    // The smaller number wins, so a gift total never exceeds its pictures: a total of 10 with 6
    // pictures becomes 6, and a total already below the count stays.
    g.totalShorts = std::min(g.totalShorts, pictureCount("shorts"));
    g.totalShoes = std::min(g.totalShoes, pictureCount("shoes"));
    g.totalSkins = std::min(g.totalSkins, pictureCount("skins"));
    g.totalHairStyle = std::min(g.totalHairStyle, pictureCount("hairs"));
    g.titleText = &addText(panel, "titleText", "FREE GIFT");
    g.successText = &addText(panel, "successText", "");
    g.successText->gameObject().SetActive(false);
    host::GameObject& reward = addChild(panel, "givenRewardImg");
    reward.AddComponent<host::Image>();
    reward.SetActive(false);
    g.givenRewardImg = &reward;
    host::GameObject& badge = addChild(panel, "rewardedImg");
    badge.AddComponent<host::Image>();
    g.rewardedImg = &badge;
    host::Button& claim = addButton(panel, "GiftClaimButton", "CLAIM");
    // Bound to the panel because GiveGift sits there, not on the root.
    claim.onClick.AddBinding(&panel, "OnCalimBtnClick");
    g.claimbutton = &claim.gameObject();
    host::Button& no = addButton(panel, "NoThanksButton", "NO THANKS");
    no.onClick.AddBinding(&panel, "NoThanks");
    // Starts hidden, but the component keeps a reference through which it can be shown.
    no.gameObject().SetActive(false);
    g.nothanksButton = &no.gameObject();
  });
  return p;
}

}  // namespace content
