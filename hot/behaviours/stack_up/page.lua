-- The words around the stacking game: how far the stack has come, how the game ended, and a new game after it. The
-- program swings, drops, judges and scores; nothing is sent or paid.
local Page = require("frame.behaviour"):Extend()

function Page:Awake()
    self.model = self:Find("game", "StackUpModel")
    self.play = self:Find("play", "StackUpPlayView")
    self.result = self:Find("result", "Text")
    self.drop = self.object:FindDeep("btnDrop")
    self.again = self.object:FindDeep("btnAgain")
    self.again:GetComponent("Button").onClick = self:Bind(self.OnAgain)
    self.placed = 0
    self:Listen("evt_ddl_success", self.OnPlaced)
    self:Listen("evt_ddl_fail", self.OnFell)
    self:Listen("evt_ddl_finish", self.OnFinished)
end

function Page:OnPlaced()
    self.placed = self.placed + 1
    self.result.text = Config.StrFormat("string_stack_placed", self.placed, 6)
end

function Page:Over(key)
    self.result.text = Config.StrFormat(key, tostring(math.floor(StackUp.Score())))
    self.drop:SetActive(false)
    self.again:SetActive(true)
end

function Page:OnFell() self:Over("string_stack_fell") end

function Page:OnFinished() self:Over("string_stack_all") end

function Page:OnAgain()
    Audio.PlayEffect("common_click")
    self.placed = 0
    self.model:NewGame()
    self.play:ResetRuler()
    self.result.text = Config.Str("string_stack_ready")
    self.again:SetActive(false)
    self.drop:SetActive(true)
end

return Page
