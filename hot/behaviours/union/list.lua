-- The unions to join, as the server lists them or as a search by id finds one, and the form that founds one for its
-- price in coins.
local List = require("frame.behaviour"):Extend()

local Union = require "services.union"

function List:Awake()
    self.list = self.object:FindDeep("unions/viewport/content")
    self.template = self:Find("row")
    self.name = self:Find("form/name", "InputField")
    self.sig = self:Find("form/sig", "InputField")
    self:Find("form/cost", "Text").text =
        Config.StrFormat("string_union_create_cost", Utils.FormatNumber(Union.CREATE_COST))
    self:OnClick("form/btnCreate", function()
        Audio.PlayEffect("common_click")
        local name, sig = self.name.text, self.sig.text
        if name == "" then return MessageTip.Inst:Show(Config.Str "string_union_name_needed", 2) end
        -- Founding costs much, so the player says yes to the price first.
        MessageBox.Inst:Show(function() Union.Create(name, sig) end, nil,
            Config.StrFormat("string_union_create_ask", name, Utils.FormatNumber(Union.CREATE_COST)))
    end)
    self.searchId = self:Find("searchId", "InputField")
    self:OnClick("btnSearch", function()
        Audio.PlayEffect("common_click")
        local id = tonumber(self.searchId.text)
        if id then Union.Search(id) end
    end)
    self:OnClick("btnAll", function()
        Audio.PlayEffect("common_click")
        self.searchId.text = ""
        Union.AskList()
    end)
    self:Listen("union_refresh", self.Show)
    Union.AskList()
end

function List:Show()
    -- Once in a union, the union's own window takes over.
    if Union.InUnion() then
        UIPopup.Load("ui_lobby", "union_home", true)
        return World.Destroy(self.object)
    end
    self.list:DestroyChildren()
    self:Find("empty"):SetActive(#Union.list == 0)
    for i, union in ipairs(Union.list) do
        local row = World.Clone(self.template, self.list)
        row.name, row.active = "union" .. i, true
        row:Find("name"):GetComponent("Text").text = union.unionName
        row:Find("chairman"):GetComponent("Text").text = Config.StrFormat("string_union_chairman", union.chairManName)
        row:Find("members"):GetComponent("Text").text = Config.StrFormat("string_union_members", union.memNum)
        row:Find("id"):GetComponent("Text").text = Config.StrFormat("string_union_id", union.unionId)
        row:Find("sig"):GetComponent("Text").text = union.signature
        row:Find("btnJoin"):GetComponent("Button").onClick = self:Bind(function()
            Audio.PlayEffect("common_click")
            Union.Join(union.unionId)
        end)
    end
end

return List
