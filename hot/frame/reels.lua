-- A slot machine's reels, which turn and stop one after another, each with its click.
local reels = {}

-- Runs inside a routine of `scope`, which it waits in. `images` are the reels' pictures, `face(step, reel)` the sprite
-- that a turning reel shows at each step and `stops[reel]` the one that it stops on; `timing` has the seconds of the
-- first stop (`turn`), of a step (`step`) and between stops (`stop`).
function reels.Turn(scope, images, face, stops, timing)
    local count = #images
    local turning, step = count, 0
    local stopAt = Time.unscaledNow + timing.turn
    Audio.PlayEffect("activity_fortune_slot_spin")
    while turning > 0 do
        step = step + 1
        for i = count - turning + 1, count do images[i].sprite = face(step, i) end
        scope:Wait(timing.step)
        if Time.unscaledNow >= stopAt then
            local reel = count - turning + 1
            images[reel].sprite = stops[reel]
            Audio.PlayEffect("activity_fortune_slot_stop")
            turning, stopAt = turning - 1, Time.unscaledNow + timing.stop
        end
    end
end

return reels
