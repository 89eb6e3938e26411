#pragma once
// Presents the cell buffer on a real terminal with ncursesw and reads its keys.
