-- The screen at the narrower and the wider of the sizes that every window must fit.
local sizes = {}

-- Shots named "<name>_<width>x<height>" at 1024x768 and 1680x720, each `pause` seconds after the resize; then the
-- screen is back at 1136x640.
function sizes.shots(name, pause)
    for _, size in ipairs { { 1024, 768 }, { 1680, 720 } } do
        resize(size[1], size[2])
        sleep(pause or 0.5)
        shot(("%s_%dx%d"):format(name, size[1], size[2]))
    end
    resize(1136, 640)
end

return sizes
