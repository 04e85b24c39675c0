-- What the share window and the share button know between them.
return {
    page = "wx_share_3d_activity",
    proposal = nil,  -- the server's last "get_share_info_get": title, contents and url
    window = nil,    -- the open share window's behaviour
    bossCatch = nil, -- the player's last boss at this table
}
