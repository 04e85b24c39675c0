-- Under the "v2" upgrade rules the drop dispatcher leaves the own seat's diamonds to the module.
require("frame.scope"):New():Listen("evt_drop_diamond", function(_, args)
    local seatId, fishPos, count, boxId = table.unpack(args)
    GameEffectDrop.inst:DropDiamond(seatId, count, fishPos, true, boxId)
end)
