-- The way back to the login screen, once the lobby has closed the connection and asked the platform for it.
require("frame.scope"):New():Listen("return_to_login", function() SceneLoading.LoadScene("login") end)

-- The role choice opens only for a player who has asked to switch.
RoleData.inst.popChoiceRole = false
