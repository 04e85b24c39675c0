-- An owner of listeners and routines, which all end when it does. Each gets the scope as its first argument.
local Scope = {}
Scope.__index = Scope

-- The routines that wait, and those set aside while their conditions are tested: two lists that take turns, so that a
-- frame makes no garbage.
local routines, waiting = {}, {}

local function report(succeeded, problem)
    if not succeeded then GameLogger.LogError(tostring(problem)) end
    return succeeded
end

-- The event bus drops a listener's error without a trace, so the module logs its own.
function Scope.Guarded(step, ...)
    return report(xpcall(step, Traceback, ...))
end

function Scope:Extend()
    local class = setmetatable({}, self)
    class.__index = class
    return class
end

function Scope:New()
    return setmetatable({ cleanUps = {}, ended = false }, self)
end

function Scope:End()
    self.ended = true
    for i = #self.cleanUps, 1, -1 do
        Scope.Guarded(table.remove(self.cleanUps, i))
    end
end

-- A function to hand to the program: it calls `method` on this scope, and nothing once the scope has ended.
function Scope:Bind(method)
    assert(type(method) == "function", "a listener must be a function")
    return function(...)
        if not self.ended then Scope.Guarded(method, self, ...) end
    end
end

local function subscribe(self, listen, ignore, key, method)
    local listener = self:Bind(method)
    listen(key, listener)
    table.insert(self.cleanUps, function() ignore(key, listener) end)
end

-- A bus event; the method gets the list of its arguments.
function Scope:Listen(event, method)
    subscribe(self, EventCenter.Listen, EventCenter.Ignore, event, method)
end

-- A server reply as its record.
function Scope:ListenReply(key, method)
    subscribe(self, NetCenter.Listen, NetCenter.Ignore, key, method)
end

-- A server reply as a plain table of the whole message.
function Scope:ListenMessage(key, method)
    subscribe(self, NetCenter.ListenHot, NetCenter.IgnoreHot, key, method)
end

local function resume(routine, ...)
    local succeeded, result = coroutine.resume(routine.thread, ...)
    if report(succeeded, succeeded or Traceback(result, routine.thread)) and result then
        routine.ready = result
        table.insert(routines, routine)
    end
end

-- Runs `method` at once, up to its first Wait or WaitUntil.
function Scope:Run(method, ...)
    resume({ scope = self, thread = coroutine.create(function(...) method(...) end) }, self, ...)
end

-- The condition is tested once a frame, from the next one on.
function Scope:WaitUntil(condition)
    coroutine.yield(condition)
end

function Scope:Wait(seconds)
    local due = Time.now + (seconds or 0)
    self:WaitUntil(function() return Time.now >= due end)
end

function Scope:After(seconds, method)
    self:Run(function()
        self:Wait(seconds)
        method(self)
    end)
end

function Scope.ResumeRoutines()
    if #routines == 0 then return end
    routines, waiting = waiting, routines
    for i = 1, #waiting do
        local routine = waiting[i]
        waiting[i] = nil
        if not routine.scope.ended then
            local succeeded, ready = xpcall(routine.ready, Traceback)
            if report(succeeded, ready) then
                if ready then resume(routine) else table.insert(routines, routine) end
            end
        end
    end
end

return Scope
