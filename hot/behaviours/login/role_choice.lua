-- The window on which the player picks one of the account's roles, or makes another.
local RoleChoice = require("frame.behaviour"):Extend()

function RoleChoice:Awake()
    self:Find("btnCreate").active = RoleData.inst.createRoleEnable
    self:OnClick("btnCreate", function() Framework4Vexa.Instance.sdkInterface:CreateRole(Me.userId, Global.token) end)
    self:Listen("role_list_update", self.Fill)
    self:Fill()
end

function RoleChoice:Fill()
    local list = self:Find("roles/viewport/content")
    list:DestroyChildren()
    for i, role in ipairs(RoleData.inst.RoleList) do
        local row = World.Clone(self:Find("sample"), list)
        row.name, row.active = "role" .. i, true
        row:Find("name"):GetComponent("Text").text = role.name
        row:Find("id"):GetComponent("Text").text = Config.StrFormat("string_role_id", role.userId)
        row:Find("btnEnter"):GetComponent("Button").onClick = self:Bind(function()
            Framework4Vexa.Instance.sdkInterface:loginByToken(role.token)
            World.Destroy(self.object)
        end)
    end
end

return RoleChoice
