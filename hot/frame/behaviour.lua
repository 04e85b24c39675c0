-- The logic of a QhxBehaviour or QhxDock. The class "login.controller" is what behaviours/login/controller.lua returns.
-- It may define Awake, Start (before its first Update), Update (while its object is active) and OnDestroy.
local Scope = require "frame.scope"

local Behaviour = Scope:Extend()

local byHost = {}
local stepped = {}

-- The descendant at that name or path, or else its component of that class.
function Behaviour:Find(path, className)
    local found = self.object:FindDeep(path) or error(("%s has no %q"):format(self.object.path, path), 2)
    if not className then return found end
    return found:GetComponent(className) or error(("%s has no %s"):format(found.path, className), 2)
end

function Behaviour:OnClick(path, method)
    self:Find(path, "Button").onClick = self:Bind(method)
end

function Behaviour.Of(host)
    return byHost[host]
end

function Behaviour.Create(host, className)
    local behaviour = require("behaviours." .. className):New()
    behaviour.host, behaviour.object = host, host.object
    byHost[host] = behaviour
    if behaviour.Start or behaviour.Update then table.insert(stepped, behaviour) end
    if behaviour.Awake then behaviour:Awake() end
end

function Behaviour.Destroy(host)
    local behaviour = byHost[host]
    if not behaviour then return end
    byHost[host] = nil
    if behaviour.OnDestroy then Scope.Guarded(behaviour.OnDestroy, behaviour) end
    -- Called through the scope, so that a behaviour's own method of that name cannot keep its listeners alive.
    Scope.End(behaviour)
end

local function step(behaviour)
    -- A component whose object never woke goes without notice.
    if not IsAlive(behaviour.host) then return Behaviour.Destroy(behaviour.host) end
    if not behaviour.object.activeInHierarchy then return end
    if not behaviour.hasStarted then
        behaviour.hasStarted = true
        if behaviour.Start then behaviour:Start() end
    end
    if behaviour.Update and not behaviour.ended then behaviour:Update() end
end

function Behaviour.UpdateAll()
    for i = 1, #stepped do
        if not stepped[i].ended then Scope.Guarded(step, stepped[i]) end
    end
    for i = #stepped, 1, -1 do
        local behaviour = stepped[i]
        if behaviour.ended or (behaviour.hasStarted and not behaviour.Update) then table.remove(stepped, i) end
    end
end

return Behaviour
