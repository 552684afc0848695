#pragma once
// The pages of pcMain, one row each in tab order: the tab, the show and hide
// handlers, where the signal sample goes, which note rules apply and the name
// in the run statistics all come from here, so a page is added in one place.
#include "NoteChoice.h"
#include "Shell.h"
#include <QString>
#include <functional>
#include <vector>

class QWidget;

struct PageEntry {
    PageId id;
    QWidget* widget = nullptr;
    QString caption;
    std::function<void()> shown;  // when the page becomes the visible one
    std::function<void()> hidden; // when another page replaces it; may be empty
    std::function<void()> signal; // a signal sample while it is shown; may be empty
    NotePage note = NotePage::Other;
    const char* statsName = "";
};

class PageTable {
public:
    void Add(PageEntry e) { rows_.push_back(std::move(e)); }
    int Count() const { return int(rows_.size()); }
    // The row at a tab position; positions outside give the first row.
    const PageEntry& At(int index) const {
        return rows_[index >= 0 && index < Count() ? size_t(index) : 0];
    }
    // The tab position of a page, -1 for none.
    int IndexOf(PageId id) const {
        for (int i = 0; i < Count(); ++i)
            if (rows_[size_t(i)].id == id) return i;
        return -1;
    }
    const PageEntry* Find(PageId id) const {
        const int i = IndexOf(id);
        return i < 0 ? nullptr : &rows_[size_t(i)];
    }

private:
    std::vector<PageEntry> rows_;
};
