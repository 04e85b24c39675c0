-- A veteran's lobby: three rooms, and the notice that the server wants seen, once.
set("standin.notice_at_entry", "true")
standin.set { weapon = 2136, vip = 4, gold = 9876543210 }
login()
wait "notice/webView"
tap "notice/btnClose"
-- A super VIP is offered the gift of the day next; "not now" leaves it for later.
wait "message_box/btnCancel"
tap "message_box/btnCancel"
wait_gone "message_box"
sleep(1)
assert(not find "room_28001" and not find "room_28005/lock")
shot "veteran"
resize(1400, 640)
sleep(0.2)
shot "wide"
resize(960, 720)
sleep(0.2)
shot "tall"

-- What the server says of windows that are not built yet opens nothing: a spin's result, the menu.
standin.push("menu_list", { menus = { "btn_huanqu", "btn_notice" } })
sleep(0.5)
tap "btnMenu"
sleep(0.5)
tap "entry0"
ActivityLuckyWheelModel.activityStep = 2
SceneLoading.LoadScene("lobby", "lobby")
wait_scene "loading"
wait_scene "lobby"
sleep(2)
assert(not find "notice/webView")

-- The reload road passes the launcher a second time without starting anything twice.
NetMonitor.Inst:Close()
SceneLoading.LoadScene("preload")
wait_scene "launcher"
wait_scene "login"
