// The two ways to show the still life. Each says on the standard error stream why it failed.
#pragma once

// Renders off-screen, antialiased, into a PNG file.
bool write_picture(const char* path);

// Turns the scene in a resizable window, until Escape or the close button.
bool show_in_window();
