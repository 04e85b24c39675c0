-- A player founds a union from the lobby's button, says hello in its chat, stores coins in its bank, locks the bank
-- with a password and takes coins out with it, and leaves. A wrong password takes nothing. The wallet ends as the
-- server has it.
local dock_column = require "lib.dock_column"
local store = require "lib.store"

local function field(path, value)
    tap(path)
    clear_text()
    type_text(value)
end

standin.set { gold = 1000000 }
login()
dock_column.reveal("btnUnion", "right")
tap "btnUnion"
wait "union_list/form/btnCreate"
wait "union_list/empty"
sleep(0.4)
shot "list_empty"
field("union_list/form/name", "Reef")
field("union_list/form/sig", "Fish together")
tap "union_list/form/btnCreate"
-- The price is asked first, and the founding told after.
wait "message_box/btnOk"
assert(text "message_box/tips":find("200,000", 1, true))
sleep(0.6)
shot "create_ask"
assert(standin.requests("fish/union_create") == 0)
tap "message_box/btnOk"
wait_until(function() return (text "message_box/tips" or ""):find("创建成功", 1, true) end)
tap "message_box/btnOk"
wait("union_home/head/name", 5)
assert(standin.gold() == 800000, "founding costs 200,000 coins")
assert(text "union_home/head/name" == "Reef" and text "union_home/head/members":find("1/50", 1, true))
assert(text "union_home/head/id" == "ID：1", "the id to find it by")
assert(find "union_home/people/viewport/content/member1", "the founder is its first member")

field("union_home/say", "hello, crew")
tap "union_home/btnSend"
wait_until(function() return (text "union_home/chat/viewport/content/line1" or ""):find("hello, crew", 1, true) end)
assert(text "union_home/left":find("19", 1, true), "a chat of today's twenty is used")
wait_gone("message_tips", 5)
shot "home"

tap "union_home/btnBank"
wait "union_bank/btnSetPwd"
field("union_bank/amount", "50000")
assert(text "union_bank/item1/own" == "我的：" .. Utils.GetGainNumberString(800000), "the own coins beside the bank's")
tap "union_bank/item1/btnStore"
wait_until(function() return text "union_bank/item1/count" == "银行：" .. Utils.GetGainNumberString(50000) end)
assert(standin.gold() == 750000)
wait_until(function() return text "union_bank/item1/own" == "我的：" .. Utils.GetGainNumberString(750000) end)
assert(find("union_bank/amount"):GetComponent("InputField").text == "", "a store made leaves no amount for the next")
field("union_bank/pwd", "314159")
tap "union_bank/btnSetPwd"
wait "union_bank/btnClosePwd"
assert(text "union_bank/lock" == "银行已设密码，存取时请输入")

-- A wrong password takes nothing; the right one takes what was asked.
field("union_bank/amount", "20000")
field("union_bank/pwd", "000000")
tap "union_bank/item1/btnTake"
wait_until(function() return text "message_tips" == "密码错误，或不是6位数字" end)
assert(standin.gold() == 750000)
field("union_bank/pwd", "314159")
tap "union_bank/item1/btnTake"
wait_until(function() return text "union_bank/item1/count" == "银行：" .. Utils.GetGainNumberString(30000) end)
assert(standin.gold() == 770000)
assert(text "union_bank/counts" == "今日还可存入4次，取出4次")
wait_gone("message_tips", 5)
shot "bank"
-- The chairman changes the password: the old one, then the new.
field("union_bank/pwd", "314159")
field("union_bank/newPwd", "271828")
tap "union_bank/btnResetPwd"
wait_until(function() return text "message_tips" == "银行密码已修改" end)
field("union_bank/amount", "1000")
field("union_bank/pwd", "271828")
tap "union_bank/item1/btnTake"
wait_until(function() return text "union_bank/item1/count" == "银行：" .. Utils.GetGainNumberString(29000) end)
store.settle()
tap "union_bank/btnClose"
wait_gone "union_bank"

tap "union_home/btnQuit"
tap "message_box/btnOk"
wait("union_list/form/btnCreate", 5)
wait "union_list/empty"
store.settle()

-- Founded again, the declaration is the chairman's to write, and dismissing the union leaves it to nobody.
field("union_list/form/name", "Reef")
tap "union_list/form/btnCreate"
tap "message_box/btnOk"
wait_until(function() return (text "message_box/tips" or ""):find("创建成功", 1, true) end)
tap "message_box/btnOk"
wait("union_home/head/sigEdit", 5)
assert(not find "union_home/head/sig", "the chairman writes in place")
field("union_home/head/sigEdit", "Deep and green")
tap "union_home/head/btnSig"
wait_until(function() return text "message_tips" == "宣言已保存" end)
local found = standin.requests("fish/union_search")
tap "union_home/btnDismiss"
tap "message_box/btnOk"
wait("union_list/form/btnCreate", 5)
wait "union_list/empty"
field("union_list/searchId", "1")
tap "union_list/btnSearch"
wait_until(function() return text "message_tips" == "这个公会已不存在" end)
assert(standin.requests("fish/union_search") == found + 1)
sleep(0.5)
shot "searched"
store.settle()
