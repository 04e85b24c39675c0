-- Lets the auto-lock wing choose whenever the own lock or fury is without a target.
local Hook = require("frame.behaviour"):Extend()

function Hook:Awake()
    local wing = self.object:GetComponent("PlayerWingAutoLock")
    self:Listen("set_lock_mark", function(_, args) wing:OnEventAutoLock(args) end)
end

return Hook
