-- Without a manifest the launcher asks five times and goes on; an announced update can then be put off.
expect_errors "请求游戏资源清单失败"
standin.missing "version"
standin.startup { isGotoAppStore = true, appStoreUrl = "https://store.example/reefshot" }
tap "btnAgree"
for _ = 1, 5 do tap "BtnGreen" end
wait "update_main"
assert(not find "bootMessageBox")
shot "update"

tap "jump"
assert(not find "update_main")
wait("update_main", 1)
tap "update_main/close"
wait_scene("login", 30)
