#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/members.h"

namespace reef {

struct MsgGameNotify;
struct MsgGameNotifyReport;

/// How many things wait in one module that has a red dot.
struct NotifyBase {
    std::string _name;
    int _type = 0;
    int _count = 0;
    bool _report = false;  ///< the server wants to hear when the player has seen the module

    static void Describe(Members<NotifyBase>& m);
};

/// What waits for the player behind each feature, by module name. It raises "game_notify" after every change.
class GameNotify final : public Tracked {
public:
    static void Describe(Members<GameNotify>& m);
    static GameNotify& Inst();

    // Both merge the reply into what is stored.
    void OnMsgGameNotify(const MsgGameNotify& msg);
    void OnMsgGameNotifyUpdate(const MsgGameNotifyReport& msg);
    /// Raises nothing.
    void AddMsgGameNotify(const std::string& name, const NotifyBase& entry);

    /// Whether a dot shows, for a module or for a button that stands for several ("lobby_menu").
    bool GetNotify(std::string_view name) const;
    /// Stored, with a count above 0.
    bool has(std::string_view name) const { return GetNotifyCount(name) > 0; }
    int GetNotifyCount(std::string_view name) const;
    /// The sum of their counts. Throws for a name that is not stored.
    int GetNotifyAnniversaryButtonState(const std::vector<std::string>& names) const;
    void SetAIHelpMessageCount(int count);

    std::map<std::string, NotifyBase, std::less<>> notifyList;
};

}  // namespace reef
