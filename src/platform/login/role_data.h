#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/members.h"

namespace reef {

/// The game roles (user ids) of the platform account, and when to offer a choice among them.
class RoleData {
public:
    struct RoleInfo {
        int64_t userId = 0;
        std::string name, purl, token;
        int64_t regist_time = 0;  ///< Unix seconds

        static void Describe(Members<RoleInfo>& m);
    };

    static void Describe(Members<RoleData>& m);

    /// Takes the role-list reply and raises "role_list_update".
    void Parse(const std::string& reply);
    bool IsPrimaryRole(int64_t userId) const;
    bool ShowSwitchRole() const;
    bool IsExperimentalUser() const { return createRoleOpen; }
    void Reset();

    static RoleData inst;

    std::vector<RoleInfo> roleList;  ///< by user id
    bool popChoiceRole = true, popChoiceRoleOnce = false;
    int popAfterDays = kDefaultPopAfterDays;
    bool createRoleOpen = false, createRoleEnable = false;

private:
    static constexpr int kDefaultPopAfterDays = 3;
};

}  // namespace reef
