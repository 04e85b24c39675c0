-- The centre's pictures arrive after the lobby: a press while they cannot be fetched waits with a spinner, and the centre
-- opens by itself once a retry has brought them.
expect_errors "文件下载失败"
standin.corrupt "activity"
login()
tap "btnActivity"
wait "btnActivity/circle"
sleep(5)
assert(not find "activity_centre", "nothing opens without its pictures")
shot "waiting"
standin.mend()
wait("activity_centre", 20)
wait_gone "btnActivity/circle"
wait "daily_task"
