-- The token with which the next launch logs in by itself. The preferences' file is readable by its owner only, and
-- Me.ClearLoginInfo forgets these keys at a forced logout.
local SavedLogin = {}

local TOKEN, DISABLED = "login_token", "disable_auto_login"

function SavedLogin.Token()
    local token = Prefs.GetString(TOKEN)
    return token ~= "" and Prefs.GetInt(DISABLED) == 0 and token or nil
end

function SavedLogin.Remember(token)
    Prefs.SetString(TOKEN, token)
    Prefs.DeleteKey(DISABLED)
    Prefs.Save()
end

return SavedLogin
