#pragma once

// Makes the labels of Form1 readable and the step buttons, the sources' choices and the
// introduction operable by assistive technology: buttons as push buttons with a press action,
// value labels as text named by what they show, a source's choice by its state with its mark as
// the description, the introduction with its text and its double-click as an action. The fixed
// names and descriptions come from the control table's rows. Called once, after the
// application object is built.
void installAccessibility();
