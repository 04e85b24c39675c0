/*
 * Shows one skin of the list, filled by SetItemData, and redraws its worn mark at each filling and
 * whenever EVT_WEAPON_CHANGED_VIEW arrives.
 */
#include "lobby/equipment/gun_item.h"

#include "config/cannons.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "engine/widgets/image.h"
#include "player/weapon.h"

namespace reef {

void GunItem::Describe(Members<GunItem>& m) { REEF_FIELDS(GunItem, icon, selectLight, lock, equipment, gunId); }

void GunItem::SetItemData(int skinId) {
    gunId = skinId;
    if (const auto row = Config::GetPaotai(skinId))
        icon->SetSprite(Asset::LoadSprite("atlas_weapon", row->weapon_icon));
    lock->Object().SetActive(!Weapon::IsUnlocked(skinId));
    ShowWorn();
}

void GunItem::OnEnable() { Hear(Events::EVT_WEAPON_CHANGED_VIEW, &GunItem::ShowWorn); }

// An item not yet filled has id 0 and shows no mark, even if gunCrgId is 0 too.
void GunItem::ShowWorn() { equipment->Object().SetActive(gunId != 0 && gunId == Weapon::gunCrgId); }

REEF_COMPONENT(GunItem);

}  // namespace reef
