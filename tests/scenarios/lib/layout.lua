-- Where things lie on the screen, in world units.
local layout = {}

-- The rectangle that an object covers: { left, bottom, right, top }.
function layout.box(object)
    local low = object:ToWorld(Vec3(-object.size.x * object.pivot.x, -object.size.y * object.pivot.y, 0))
    local high = object:ToWorld(Vec3(object.size.x * (1 - object.pivot.x), object.size.y * (1 - object.pivot.y), 0))
    return { math.min(low.x, high.x), math.min(low.y, high.y), math.max(low.x, high.x), math.max(low.y, high.y) }
end

function layout.overlap(a, b) return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4] end

-- Whether the objects at two paths cover a common part of the screen.
function layout.covers(path, other) return layout.overlap(layout.box(wait(path)), layout.box(wait(other))) end

return layout
