/*
 * Copies player progress and settings between the store and the managers that own them. One read
 * at the start fills the managers; after that each write method takes the present values of one
 * group from its manager and puts them under the same keys. A manager must therefore be changed
 * before its write method is called.
 */
#include "shell/LocalManager.h"

#include "engine/files/Store.h"
#include "promotion/client/NXADManager.h"
#include "promotion/review/PingLunManager.h"
#include "shell/SoundManager.h"
#include "shell/extras/CollectionManager.h"
#include "shell/extras/DailyManager.h"
#include "shell/extras/TrophyManager.h"

namespace boutique {

using namespace engine;

namespace {

// These strings name values that are already stored on devices. If one is changed, the next start
// finds nothing under the new name and falls back to the default.
constexpr const char* kReviewCountKey = "pinglun_chuxianlevel";
constexpr const char* kHasRatedKey = "pinglun_ispingfen";
constexpr const char* kInstallIdKey = "nxad_mac_ip";
constexpr const char* kSoundKey = "sound_flag";
constexpr const char* kDailyTimeKey = "dailyTime";

// The key is built from the card's id and not its place in the list, so the list can be reordered:
// id 3 gives "collection3_open". Two cards with one id would share a value.
std::string cardKey(const COLLECT_TYPE& card) {
    return "collection" + std::to_string(card.id) + "_open";
}

// The field brings its own underscore: id 2 with "_x" gives "trophy2_x".
std::string trophyKey(const TROPHY_TYPE& trophy, const char* field) {
    return "trophy" + std::to_string(trophy.id) + field;
}

std::string dayKey(const DAILY_TYPE& record) {
    return "daily" + std::to_string(record.day) + "_open";
}

// Only entries that are already in the managers' lists are filled in, so the lists must be
// complete before this runs. A missing key leaves a card, trophy or day closed, and a position or
// the daily time at 0.
void readExtras() {
    for (COLLECT_TYPE& card : CollectionManager::getInstance().cards()) {
        card.open = store().getBool(cardKey(card), false);
    }
    for (TROPHY_TYPE& trophy : TrophyManager::getInstance().trophies()) {
        trophy.x = store().getInt(trophyKey(trophy, "_x"), 0);
        trophy.y = store().getInt(trophyKey(trophy, "_y"), 0);
        trophy.open = store().getBool(trophyKey(trophy, "_open"), false);
    }
    DailyManager& daily = DailyManager::getInstance();
    daily.setDailyTime(store().getInt(kDailyTimeKey, 0));
    for (DAILY_TYPE& record : daily.days()) {
        record.open = store().getBool(dayKey(record), false);
    }
}

}  // namespace

void LocalManager::readLocal() {
    readLocal_NXAD();
    // Sound is on until the player's setting has been stored.
    SoundManager::getInstance().setSoundFlag(store().getBool(kSoundKey, true));
    readExtras();
    PingLunManager::getInstance().setChuXianLevel(store().getInt(kReviewCountKey, 0));
    PingLunManager::getInstance().setIsPingFen(store().getBool(kHasRatedKey, false));
}

void LocalManager::writeLocal_PingFen() {
    store().set(kReviewCountKey, PingLunManager::getInstance().getChuXianLevel());
    store().set(kHasRatedKey, PingLunManager::getInstance().getIsPingFen());
}

void LocalManager::readLocal_NXAD() {
    NXADManager::getInstance().setMac_Ip(store().getString(kInstallIdKey, ""));
}

void LocalManager::writeLocal_NXAD() {
    store().set(kInstallIdKey, NXADManager::getInstance().getMac_Ip());
}

void LocalManager::writeLocal_Sound() {
    store().set(kSoundKey, SoundManager::getInstance().getSoundFlag());
}

// Every card is written, not just the one that changed, so a single call is enough after several
// changes.
void LocalManager::writeLocal_Collect() {
    for (const COLLECT_TYPE& card : CollectionManager::getInstance().cards()) {
        store().set(cardKey(card), card.open);
    }
}

void LocalManager::writeLocal_Trophy() {
    for (const TROPHY_TYPE& trophy : TrophyManager::getInstance().trophies()) {
        store().set(trophyKey(trophy, "_x"), trophy.x);
        store().set(trophyKey(trophy, "_y"), trophy.y);
        store().set(trophyKey(trophy, "_open"), trophy.open);
    }
}

// The time and the days' flags are written together, so that the next start restores a matching
// pair.
void LocalManager::writeLocal_Daily() {
    DailyManager& daily = DailyManager::getInstance();
    store().set(kDailyTimeKey, daily.getDailyTime());
    for (const DAILY_TYPE& record : daily.days()) {
        store().set(dayKey(record), record.open);
    }
}

}  // namespace boutique
