-- The boards of the card book's lotteries: the cells that a draw stopped on (counted from 0) are lit until the next.
return {
    Light = function(window, cells, count)
        local lit = {}
        for _, cell in ipairs(cells) do lit[cell + 1] = true end
        for i = 1, count do window:Find("board/cell" .. i .. "/lit").active = lit[i] == true end
    end,
}
