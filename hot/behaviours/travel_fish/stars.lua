-- A row of five stars, as many lit as a trip's rating.
return function(row, star)
    for i = 1, 5 do
        local image = row:FindDeep("star" .. i):GetComponent("Image")
        image.sprite = Asset.LoadSprite("atlas_travel_fish", i <= star and "star_on" or "star_off")
    end
end
