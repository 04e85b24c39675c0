-- Every way of losing the game server ends in a box, and the box leads back to play.
local function answer_box(wanted, picture, seconds)
  wait("message_box", seconds)
  assert(text "message_box/tips" == wanted, text "message_box/tips")
  sleep(0.5)
  shot(picture)
  tap "btnOk"
end

-- The lobby is built anew from the first replies, so it shows what changed meanwhile.
local function expect_reconnect(gold)
  local old = find "lobby"
  wait_until(function() return not IsAlive(old) end)
  wait "btnQuickStart"
  wait_until(function() return NetMonitor.Inst:CheckState() and text "textGold" == gold end)
end

login()
standin.close()
wait "message_box"
standin.set { gold = 11111 }
answer_box("网络连接已断开，正在重试", "closed")
expect_reconnect "11,111"

standin.silence()
wait("message_tips", 9)
sleep(0.4)
shot "weak"
wait("message_box", 5)
standin.mend()
standin.set { gold = 22222 }
answer_box("网络连接已断开，正在玩命重连", "silent")
expect_reconnect "22,222"

standin.logout()
answer_box("您的账号已在其他设备登录", "logged_out")
wait_scene "login"
sleep(3)
assert(scene() == "login" and Global.authorCode == "", "a player who was logged out must not come back unasked")

login()
standin.maintenance()
standin.close()
answer_box("服务器正在更新维护，请稍后再试", "maintenance")
wait_scene "login"
