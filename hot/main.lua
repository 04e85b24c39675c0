-- The entries through which the program calls the module. See docs/hot-update.md.
local Behaviour = require "frame.behaviour"
local Scenes = require "frame.scenes"
local Scope = require "frame.scope"

local Main = {}
HotGame = { Main = Main }

-- Amounts that the module shows are multiplied by this.
local MULTIPLY_BASE = 1

function Main.SetVexaDefine(define)
    HotGame.define = define
end

function Main.GetMultiplyBase()
    return MULTIPLY_BASE
end

-- A script of the folder "debug" is a developer's own and must not reach players.
function Main.CheckReleaseDLL()
    return #ModulesIn "debug" == 0
end

function Main.Start()
    for _, service in ipairs(ModulesIn "services") do
        Scope.Guarded(require, service)
    end
end

function Main.Update()
    Behaviour.UpdateAll()
    Scope.ResumeRoutines()
end

Main.LoadScene = Scenes.Switch
Main.CreateBehaviour = Behaviour.Create
Main.DestroyBehaviour = Behaviour.Destroy

function HotGame.CreateInstance(className)
    return require(className):New()
end
