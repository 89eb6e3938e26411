/*
 * Checks LookOf by comparing the looks it returns with zero and with each other, so the exact
 * numbers may change as long as the shapes stay distinct.
 */
#include "common/terminal/cursor_look.h"

#include <gtest/gtest.h>

namespace terminal {
namespace {

using screen::CursorShape;

TEST(LookOf, HidesTheHiddenCursorAndShowsTheOthers) {
  EXPECT_EQ(LookOf(CursorShape::kHidden).visibility, 0);
  for (CursorShape shape : {CursorShape::kNormal, CursorShape::kOverwrite, CursorShape::kInsert}) {
    EXPECT_GT(LookOf(shape).visibility, 0);
    EXPECT_GT(LookOf(shape).cursorStyle, 0);
  }
}

// The editor's two modes must be told apart with and without settable cursor styles.
TEST(LookOf, KeepsTheEditingShapesApart) {
  CursorLook overwrite = LookOf(CursorShape::kOverwrite);
  CursorLook insert = LookOf(CursorShape::kInsert);
  CursorLook normal = LookOf(CursorShape::kNormal);
  // Where no style can be set, visibility alone separates the two: 2 against 1.
  EXPECT_NE(overwrite.visibility, insert.visibility);
  EXPECT_NE(overwrite.cursorStyle, insert.cursorStyle);
  // These two share visibility 1, so nothing but the style, 3 against 5, separates them.
  EXPECT_NE(normal.cursorStyle, insert.cursorStyle);
  EXPECT_NE(normal.cursorStyle, overwrite.cursorStyle);
}

}  // namespace
}  // namespace terminal
