-- The travelling fish's button: opens its window.
return require "frame.window_button"("ui_travel_fish", "travel_fish")
