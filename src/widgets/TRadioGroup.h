#pragma once
// A captioned group of mutually exclusive options, e.g. the practice type.

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    // An empty group with one column and nothing selected. Once it has options it is one tab
    // stop, on the selected option (the first when none is), and the group's focus proxy is
    // that option, so setFocus() and QWidget::setTabOrder() can name the group.
    explicit TRadioGroup(QWidget *parent = nullptr);

    // Replaces the options by one radio button per item, its text exactly the item, laid out in
    // columns; nothing is selected afterwards and nothing is emitted.
    void setItems(const QStringList &items);
    // Lays the options out in this many columns (at least 1), filling each column top down.
    void setColumns(int columns);
    int columns() const;

    // The selected option, or -1 when none is.
    int itemIndex() const;
    // Selects option `index` (values beyond the ends are taken as -1 or the last option);
    // -1 clears the selection. A change emits clicked() before this returns; selecting the
    // option already selected, or clearing, emits nothing.
    void setItemIndex(int index);

    int count() const;
    QRadioButton *button(int index) const;

signals:
    // The selection changed to another option: a click on it, an arrow key, or setItemIndex.
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();
    void updateTabStop();
    void onToggled(int id, bool checked);
    void moveSelection(QRadioButton *from, int delta);

    QButtonGroup *m_group;
    QGridLayout *m_grid;
    QList<QRadioButton *> m_buttons;
    int m_columns = 1;
};
