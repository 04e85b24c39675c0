-- The big count-down above the middle: a caption and the seconds, beating once a second; with no seconds, the caption
-- alone for a moment.
local CountDown = require("frame.behaviour"):Extend()

local CAPTION_SECONDS = 2

function CountDown:Show(caption, seconds)
    self:Find("caption", "Text").text = caption
    self.number = self:Find("number", "Text")
    self.number.object.active = seconds > 0
    self.due = Time.unscaledNow + (seconds > 0 and seconds or CAPTION_SECONDS)
    self.counted = seconds > 0
end

function CountDown:Update()
    if not self.due then return end
    local left = math.ceil(self.due - Time.unscaledNow)
    if left <= 0 then return World.Destroy(self.object) end
    if not self.counted or left == self.shown then return end
    self.shown = left
    self.number.text = tostring(left)
    self.number.object:GetComponent("Animator"):Play("beat")
    Audio.PlayEffect("common_click")
end

return CountDown
