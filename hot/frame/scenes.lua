-- Scene switching: the loading scene, the download of the group, and then the scene that was asked for.
local Scope = require "frame.scope"

local Scenes = {}

-- Any shorter and the loading picture is only a flicker.
local LEAST_SECONDS = 0.35

-- A scene that is itself fetched on demand needs its group even when the caller names none.
local OWN_GROUPS = { lobby = "lobby" }

-- What a scene has loaded is released when it is left.
local PHASES = {
    lobby = { begin = Asset.BeginRecordingLobby, finish = Asset.EndRecordingLobby },
    game = { begin = Asset.BeginRecordingFish, finish = Asset.EndRecordingFish },
}

local switch, phase

local function groupsFor(scene, group)
    local groups = { OWN_GROUPS[scene] }
    if group ~= "" and group ~= groups[1] then table.insert(groups, group) end
    return groups
end

-- Asked last, because the guide's end sets out for a table before it closes its step.
local function opened(scene)
    return scene == "game" and not GuideManager.IsSkipForceGuide() and "guide" or scene
end

local function travel(self, scene, groups)
    GameLauncher.LoadScene(SceneLoading.SCENE_LOADING)
    self:WaitUntil(function() return not World.sceneLoadPending end)
    if phase then phase.finish() end
    phase = nil

    local arrived = false
    local due = Time.unscaledNow + LEAST_SECONDS
    local loading = World.Find("/main_canvas"):GetComponent("SceneLoading").loading
    loading:Sync(function() arrived = true end, groups)
    self:WaitUntil(function() return arrived and Time.unscaledNow >= due end)

    phase = PHASES[scene]
    if phase then phase.begin() end
    scene = opened(scene)
    GameLauncher.LoadScene(scene)
    Global.currentScene = scene
end

function Scenes.Switch(scene, group)
    if switch then switch:End() end
    switch = Scope:New()
    switch:Run(travel, scene, groupsFor(scene, group))
end

return Scenes
