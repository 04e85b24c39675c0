-- The mailbox by touch: a gift taken and paid, a player's mail shown as written, two quick deletes that delete one
-- mail, and the empty box that the last delete leaves.
local function mail(id, fields)
  local entry = { id = id, gameid = 28, from = "System", time = "2026-12-0" .. id .. " 10:30:00", isRead = 1,
                  isReceived = 1 }
  for key, value in pairs(fields) do entry[key] = value end
  return entry
end
standin.set { notes = { mail = { next = 4, msgs = {
  mail(3, { text = "欢迎来到深海宝库！", isRead = 0, isReceived = 0, attachment = { typeid = "gift", assets = {
    { itemId = "user:chip", count = 12345 }, { itemId = "item:13101", count = 2 },
    { itemId = "user:diamond", count = 1000000 } } } }),
  mail(2, { from = "10002", text = "<color=#ff0000>船长</color>，来比一局？" }),
  mail(1, { text = "维护补偿已发放。" }),
} } } }
login()
local wallet = HandlerPlayerProperty.inst
local function mails() return #standin.player().notes.mail.msgs end

tap "btnMenu"
sleep(0.5)
for slot, entry in ipairs(LobbyMenu.menuLists) do
  if entry == "btn_mail" then tap("entry" .. (slot - 1)) end
end
wait "mail/have_email"
sleep(0.6)
shot "gift"
assert(find "mail/btnReceive" and not find "mail/btnDelOne", "an unclaimed gift offers only its claim")
assert(text "mailItem3/num" ~= "1000000" and text "mailItem2/num" == "2", "the counts are not shown as they should")
assert(standin.requests("message/read") == 1, "opening reads the first mail")

local before = standin.gold()
tap "btnReceive"
wait "reward_5"
assert(standin.gold() == before + 12345 and standin.item(3101) >= 2)
sleep(0.8)
tap "reward_5/btnClose"
wait_gone "reward_5"
wait "mail/btnDelOne"
assert(find "mailItem1/Text" and not find "mailItem1/num", "a claimed gift says so")
wait_until(function() return wallet.gold == standin.gold() and wallet.diamond == standin.diamonds() end)
shot "claimed"

-- What a player wrote is shown as it was typed.
tap "mail_2"
wait_until(function() return text("mailText"):find("color=#ff0000>船长", 1, true) ~= nil end)
shot "player_mail"

-- The second of two taps in one frame finds no selection, and is not the request to delete every mail.
local view = find("mail"):GetComponent("MailView")
view:OnBtnDelete()
view:OnBtnDelete()
sleep(0.5)
assert(standin.requests("message/del") == 1 and mails() == 2, "two quick deletes deleted more than one mail")

tap "btnDelAll"
tap "message_box/btnOk"
wait "mail/no_email"
assert(mails() == 0 and not find "mail/have_email")
sleep(0.3)
shot "empty"
tap "mail/btnClose"
wait_gone "mail"
