-- Whether what is alive stays flat.
local growth = {}

-- Caches of fish, effects and glyphs go on filling for long after the warm-up.
local SLACK = {
  objects = 1.25, listeners = 1, bus = 1.05, pending = 1.25, textures = 1.25, handles = 1.25, glyph_pages = 2,
  heap = 1.15, resident = 1.15,
}

function growth.least(so_far, counts)
  for name, count in pairs(so_far or {}) do counts[name] = math.min(counts[name], count) end
  return counts
end

-- `unjudged` names counts that are printed only.
function growth.assert_flat(before, after, unjudged)
  local grown = {}
  for name, slack in pairs(SLACK) do
    print(name, before[name], after[name])
    if not (unjudged or {})[name] and after[name] > before[name] * slack then table.insert(grown, ("%s from %d to %d"):format(name, before[name], after[name])) end
  end
  assert(#grown == 0, "grew: " .. table.concat(grown, ", "))
end

return growth
