-- Cut-out fish, particles in the world and on a canvas, and a post effect.
stage()
open("ui_dev", "showcase")
sleep(1)
shot("showcase")
sleep(0.6)
shot("showcase_later")

tap("btnPrize")
wait("amount", 1)
sleep(0.6)
shot("showcase_prize")
