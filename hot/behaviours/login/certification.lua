-- The window "certificationNew": the real-name form that the account service may ask for in place of the program's own.
local Certification = require("frame.behaviour"):Extend()

local REAL_NAME, BI_SHOWN = 0, 120513

function Certification:Awake()
    self:OnClick("btnSubmit", function()
        self.id = self:Find("id", "InputField").text
        CertificationForm.Certify(self:Find("fullName", "InputField").text, self.id)
    end)
    self:Listen("do_useridentify_success", function() CertificationForm.OnCertified(self.id or "") end)
    self:Listen("certification_close", function() World.Destroy(self.object) end)
    BI.ReportBi(BI_SHOWN)
end

function Certification:Start()
    -- The form is there to be typed in: its first field takes the keys, and shows its caret, from the start.
    self:Find("fullName", "InputField"):Focus()
    -- Once the time is up, only certifying closes the window.
    self:Run(function()
        local due = Time.unscaledNow + Certificate.leftTime
        repeat
            local left = math.ceil(due - Time.unscaledNow)
            self:Find("leftTime", "Text").text = Certificate.CountdownText(left)
            if left > 0 then self:Wait(1) end
        until left <= 0
        self:Find("btnClose").active = false
        self.object:GetComponent("WindowBase"):DelBackKey()
    end)
end

function Certification:OnDestroy()
    EventCenter.Trigger("certification_destroy", { REAL_NAME })
end

return Certification
