-- A manifest or bundle that is not what was signed is refused with the retry box, and the retry recovers.
local function expect_refusal(wanted, picture)
  wait("bootMessageBox", 30)
  assert(text "Frame/Info" == wanted, text "Frame/Info")
  assert(scene() == "launcher")
  shot(picture)
end

expect_errors "请求游戏资源清单失败"
expect_errors "文件下载失败"
standin.corrupt "manifest"
tap "btnAgree"
expect_refusal("请求游戏资源清单失败，请检查网络后重试。", "manifest")

standin.mend()
standin.corrupt "login"
tap "BtnGreen"
expect_refusal("游戏内容下载失败，请检查网络后重试。", "bundle")

-- A group that is fetched later holds the loading scene until it arrives whole.
standin.mend()
standin.corrupt "lobby"
tap "BtnGreen"
wait "btnGuest"
if not Me.privacyChecked then tap "privacyToggle" end
tap "btnGuest"
wait_scene "loading"
sleep(5)
assert(scene() == "loading")
shot "held"
standin.mend()
wait_scene("lobby", 60)
