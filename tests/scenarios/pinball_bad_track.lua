-- A shot whose track names pin 999, a pin kind that does not exist and bucket 12 still plays out and frees the board;
-- so does one without a single position. The next launch is the server's own again.
local pinball = require "lib.pinball"

local ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
local function base64(bytes)
    local out = {}
    for i = 1, #bytes, 3 do
        local a, b, c = bytes:byte(i, i + 2)
        local n = (a << 16) | ((b or 0) << 8) | (c or 0)
        for k = 3, 0, -1 do
            local index = (n >> (6 * k)) & 63
            out[#out + 1] = ALPHABET:sub(index + 1, index + 1)
        end
        if not b then out[#out - 1], out[#out] = "=", "=" elseif not c then out[#out] = "=" end
    end
    return table.concat(out)
end

-- A straight fall down the middle with these hits: {kind, pin, step}.
local function track(hits, steps)
    local parts = { string.pack("<i4i4i4fi4i4i4i4", 1, 2, 12, steps * 0.02, 0, #hits, 0, 0), string.pack("<i4", #hits) }
    for _, hit in ipairs(hits) do parts[#parts + 1] = string.pack("<i4i4i4", hit[1], hit[2], hit[3]) end
    parts[#parts + 1] = string.pack("<i4", steps)
    for i = 0, steps - 1 do parts[#parts + 1] = string.pack("<i2i2", 0, 2600 - i * 200) end
    return base64(table.concat(parts))
end

local function push(path, bucket)
    standin.push("game", { action = "get_pinball_v1_path", code = 0, b_pos = 2, s_pos = bucket, path = path,
                           remain_count = 2, chip_count = 0, total_chip_count = 0 })
end

standin.set { items = { [3588] = 2 } }
login()
wait("ballinko_heat_pro", 15)
wait("boardFree/arrow", 8)
push(track({ { 0, 999, 3 }, { 7, 5, 5 }, { 1, -4, 6 } }, 28), 12)
wait("boardFree/ball", 5)
sleep(0.3)
shot "bad_track"
wait_gone("boardFree/ball", 10)
wait("boardFree/arrow", 8)
push(track({}, 0), 3)
sleep(5)
shot "freed"
pinball.launch("boardFree", 1)
assert(text "boardFree/textBall" == "1")
pinball.settled()
