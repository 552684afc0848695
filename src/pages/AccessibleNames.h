#pragma once
// What a screen reader says of the pages' and dialogs' controls: a name for
// every control whose own text does not name it (lists, edits, tables, icon
// buttons, charts), and for the buttons whose text carries a key hint a name
// without it and the key as the description.
class QWidget;

// Names every control of the table found under root by its object name.
void NameControls(QWidget& root);
