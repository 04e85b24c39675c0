-- The lobby's menu: an entry chosen by its name, wherever the server's list put it. The menu must be open.
local lobby_menu = {}

function lobby_menu.choose(wanted)
    for slot, entry in ipairs(LobbyMenu.menuLists) do
        if entry == wanted then return tap("entry" .. slot - 1) end
    end
    error("the menu lacks " .. wanted)
end

return lobby_menu
