-- Steps on the login screen and its forms.
local accounts = {}

function accounts.reach_login()
    tap "btnAgree"
    wait("btnGuest", 60)
end

function accounts.fill(input, value)
    tap(input)
    clear_text()
    type_text(value)
end

-- Waits for a message box with that text, and closes it.
function accounts.told(expected)
    wait "message_box"
    assert(text "message_box/tips" == expected, text "message_box/tips")
    tap "message_box/btnOk"
    wait_gone "message_box"
end

-- Asks for an SMS code and gives it.
function accounts.send_code(mobile)
    tap "sendBtn"
    wait "sendDisableBtn"
    return standin.sms_code(mobile)
end

function accounts.back_to_login()
    NetMonitor.Inst:Close()
    Framework4Vexa.Instance.sdkInterface:sdkExit("plugin")
    wait "btnGuest"
end

return accounts
