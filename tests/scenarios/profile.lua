-- The profile by touch from the head picture: a name of seven ideographs is taken, eight are refused, a second rename
-- costs diamonds and its field takes the keys at once, a new head picture and a new sex reach the server and the header.
login()
tap "lobby/btnHead"
wait "user_info"
sleep(0.6)
shot "profile"
assert(text "textId" == tostring(Me.userId))

local function rename(name)
  tap "name/icon"
  wait "user_name"
  tap "userName"
  clear_text()
  type_text(name)
  tap "user_name/btnConfirm"
end

rename("深海船长阿尔法贝")
wait "message_tips"
sleep(0.2)
shot "too_long"
assert(find "user_name" and standin.requests("user/setName") == 0, "a name of width 16 was sent")
tap "userName"
clear_text()
type_text("深海船长阿尔法")
tap "user_name/btnConfirm"
wait_gone "user_name"
assert(standin.player().name == "深海船长阿尔法" and text "user_info/textName" == "深海船长阿尔法")
assert(text "lobby/textName" == "深海船长阿尔法", "the header kept the old name")

-- The second rename is paid for. The field has the keys as the window opens, with the caret after the name.
local diamonds = standin.diamonds()
tap "name/icon"
wait "user_name"
sleep(0.3)
shot "rename_opened"
clear_text()
type_text("海之子")
assert(text "userName" == "海之子", "the keys went elsewhere: " .. text "userName")
tap "user_name/btnConfirm"
wait_gone "user_name"
assert(standin.player().name == "海之子" and standin.diamonds() == diamonds - 500)

tap "btnChangeHead"
wait "user_info_head"
sleep(0.5)
shot "heads"
tap "head_4"
wait_gone "user_info_head"
assert(standin.player().notes.head == "head_4.png" and Me.headUrl == "head_4.png")

tap "girl"
wait_until(function() return standin.player().notes.sex == 0 end)
sleep(0.3)
shot "changed"
tap "user_info/btnClose"
wait_gone "user_info"
shot "header"
