/*
 * Fills a workshop's side list from a table and passes the player's picks on. A row of that table
 * ties a list to its pictures and to the setter that records its variant. A tap on an icon reveals
 * the confirm button, stores the variant and has the workshop preview it; a tap on the button lets
 * the workshop go on and slides the list out. The workshop is found by casting the parent, so
 * under another kind of parent a variant is still stored but not previewed.
 */
#include "workshops/CaoZuoListView.h"

#include <utility>

#include "framework/effects/ParManager.h"
#include "workshops/CaoZuoView.h"

namespace boutique {

using namespace engine;

namespace {

constexpr int kVariants = 6;

struct ListRecipe {
    CAOZUO_LIST list;
    const char* pictures;
    const char* iconName;
    // Called on the DataManager singleton with the variant number, which runs from 1 to 6 for the
    // icons made here.
    void (DataManager::*store)(int);
    int mark = ListIconView::kMarkBehind;
};

const ListRecipe kLists[] = {
    {CAOZUO_TIANMEI_ZHEZHOU, "t_1tianmei/ui/t_zhezhou_", "icon_tianmei_zhezhou",
     &DataManager::setTianMeiZheZhou, ListIconView::kMarkBelow},
    {CAOZUO_TIANMEI_JIANDAI, "t_1tianmei/ui/t_jiandai_", "icon_tianmei_jiandai",
     &DataManager::setTianMeiJianDai},
    {CAOZUO_TIANMEI_QUNBAI, "t_1tianmei/ui/t_qunbai_", "icon_tianmei_qunbai", &DataManager::setTianMeiQunBai},
    {CAOZUO_TIANMEI_HUDIEJIE, "t_1tianmei/ui/t_hudie_", "icon_tianmei_hudiejie",
     &DataManager::setTianMeiHuDieJi},
    {CAOZUO_GETE_ZHEZHOU, "t_2gete/ui/t_zhezhou_", "icon_gete_zhezhou", &DataManager::setGeTeZheZhou},
    {CAOZUO_GETE_DOUPENG, "t_2gete/ui/t_hua_", "icon_gete_doupeng", &DataManager::setGeTeDouPeng,
     ListIconView::kMarkBelow},
    {CAOZUO_GETE_QUNBAI, "t_2gete/ui/t_qunabi_", "icon_gete_qunbai", &DataManager::setGeTeQunBai},
    {CAOZUO_GETE_HUDIEJIE, "t_2gete/ui/t_hua_", "icon_gete_hudiejie", &DataManager::setGeTeHuDieJi},
    {CAOZUO_GUDIAN_ZHEZHOU, "t_3gudian/ui/t_zhezhou_", "icon_gudian_zhezhou", &DataManager::setGuDianZheZhou},
    {CAOZUO_GUDIAN_QUNBAI, "t_3gudian/ui/t_qunbai_", "icon_gudian_qunbai", &DataManager::setGuDianQunBai},
    {CAOZUO_GUDIAN_HUDIEJIE, "t_3gudian/ui/t_hua_", "icon_gudian_hudiejie", &DataManager::setGuDianHuDieJi},
};

// CAOZUO_NONE has no row and yields null, so callers must check the result.
const ListRecipe* findRecipe(CAOZUO_LIST list) {
    const auto* found = std::ranges::find(kLists, list, &ListRecipe::list);
    return found == std::end(kLists) ? nullptr : found;
}

ListIcons createIcons(const ListRecipe& recipe, CaoZuoListView& owner) {
    ListIcons icons;
    for (int variant = 1; variant <= kVariants; ++variant) {
        ListIconView& icon = *icons.emplace_back(create<CaoZuoListIconView>());
        icon.setIconName(recipe.iconName);
        icon.setIconNum(variant);
        icon.setIconStyle(recipe.list);
        icon.setListView(&owner);
        icon.addFile(numberedPicture(recipe.pictures, variant), 1);
        icon.setIsClickFlag(recipe.mark);
    }
    return icons;
}

}  // namespace

void CaoZuoListView::onRun() {
    loadUI("t_csb/list2.csb", ALIGN_RIGHT_CENTER, SCALE_SMALL);
    confirmButton().setVisible(false);
}

void CaoZuoListView::addList(CAOZUO_LIST list) {
    // The new value is recorded even when it has no row. Asking twice in a row for one list does
    // nothing, but asking for it again after CAOZUO_NONE builds it afresh.
    if (std::exchange(currentList, list) == list) return;
    const ListRecipe* recipe = findRecipe(list);
    if (!recipe) return setListVisible(false);
    addIconView(createIcons(*recipe, *this), LIST_DIRECTION_VERTICAL);
    setListVisible(true);
    playEndSlideStart();
}

void CaoZuoListView::showVariant(CAOZUO_LIST list, int variant, bool chosen) {
    const ListRecipe* recipe = findRecipe(list);
    if (!recipe) return;
    (DataManager::getInstance().*recipe->store)(variant);
    if (auto* workshop = dynamic_cast<CaoZuoView*>(parent())) workshop->previewList(list, chosen);
}

void CaoZuoListView::revealConfirmButton() {
    // Further taps on icons stop here, so the particles are added once per reveal.
    if (confirmButton().isVisible()) return;
    confirmButton().setVisible(true);
    ParManager::getInstance().addWanChengXiaoParticle(confirmButton(), true);
}

bool CaoZuoListView::onTouchBegan(const Touch& touch) {
    if (!getIsClickNode(confirmButton(), touch.location)) return ListView::onTouchBegan(touch);
    // Hidden again, so that the next list starts without it until one of its icons is tapped.
    confirmButton().setVisible(false);
    if (auto* workshop = dynamic_cast<CaoZuoView*>(parent())) workshop->confirmList();
    setListVisible(false);
    return false;
}

void CaoZuoListIconView::onClick(Vec2) {
    auto* list = dynamic_cast<CaoZuoListView*>(getListView());
    if (!list) return;
    list->revealConfirmButton();
    list->showVariant(static_cast<CAOZUO_LIST>(getIconStyle()), getIconNum(), true);
}

}  // namespace boutique
