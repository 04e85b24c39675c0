#pragma once

#include <cstdint>
#include <string>

#include "battle/protocol/boss_event_records.h"
#include "engine/scene/component.h"

namespace reef {

class Image;
class Text;

/// One win of a golden-pig pool on the record page.
class GoldenPigRecordItem final : public Component {
public:
    static void Describe(Members<GoldenPigRecordItem>& m);

    /// "12秒前", "5分钟前", "3小时前" or "2天前".
    static std::string formatTime(int64_t seconds);
    /// The band behind the share won: 60 % and 20 % have their own.
    static std::string GetSpoilBg(int spoils);

    void Init(const MsgAuPigRecordItemData& data);

private:
    Ref<Image> head, spoilBg;
    Ref<Text> userName, vip, time, room, spoil, prize;
};

}  // namespace reef
