#include "templates/ui/TemplatesUi.h"

#include "core/Box.h"
#include "templates/ImageTools.h"
#include "app/ui/ImageView.h"
#include "session/ReadingSession.h"
#include "templates/ui/RegionDragger.h"
#include "templates/RegionDrop.h"
#include "templates/RegionReader.h"
#include "templates/ui/TFKimlikSec.h"
#include "templates/ui/TFKimlikTanit.h"
#include "app/ui/TFKimlikTara2.h"
#include "templates/TemplateSession.h"
#include "templates/TemplateStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QTabWidget>

namespace {

// The drop of a region onto a box, owned by the window; the template parts
// it works with are the reading session's.
class TemplatesState : public QObject
{
public:
    TemplatesState(TFKimlikTara2 &window, WindowSystem &windows)
        : QObject(&window), store(*window.session().templates()),
          session(*window.session().templateSession()), reader(*window.session().regions()),
          drop(window.form(), windows, reader, session)
    {
    }

    bool chooseTemplate(TFKimlikTara2 &window, TFKimlikSec::Use use)
    {
        // The side goes into the template's name, so the two sides are named
        // in the program's own words whatever language the tabs show.
        const QTabWidget *pages = window.pages();
        const int page = pages->currentIndex();
        const QString side = page == 0   ? TemplateSession::FrontSide
                             : page == 1 ? TemplateSession::BackSide
                                         : pages->tabText(page);
        TFKimlikSec dialog(use, store, session, side, &window);
        return dialog.exec() == QDialog::Accepted;
    }

    TemplateStore &store;
    TemplateSession &session;
    RegionReader &reader;
    RegionDrop drop;
};

void onButton(TFKimlikTara2 &window, QAbstractButton *button, std::function<void()> action)
{
    button->setEnabled(true);
    QObject::connect(button, &QAbstractButton::clicked, &window, std::move(action));
}

void wireSelections(TFKimlikTara2 &window, TemplatesState &state)
{
    ImageView *front = window.frontView();
    ImageView *back = window.backView();
    front->setSelectable(true);
    back->setSelectable(true);
    // At most one of the two views shows a selection, and its coordinates
    // are the ones a drop in define mode records.
    QObject::connect(front, &ImageView::selectionChanged, &window,
                     [&state, front, back](const QRect &rect) {
                         state.reader.saveSelection(front->image(), rect);
                         state.session.selected(rect);
                         back->clearSelection();
                     });
    QObject::connect(back, &ImageView::selectionChanged, &window,
                     [&state, front, back](const QRect &rect) {
                         state.reader.saveSelection(back->image(), rect);
                         state.session.selected(rect);
                         front->clearSelection();
                     });
    new RegionDragger(state.drop, window.form(), front, back, &state);
}

void wireImageTools(TFKimlikTara2 &window)
{
    ImageSet &images = window.images();
    ImageView *front = window.frontView();
    ImageView *back = window.backView();
    IdentityForm &form = window.form();
    const TFKimlikTara2::ImageButtons &buttons = window.imageButtons();
    onButton(window, buttons.cropFront, [&images, &form, front] {
        if (front->hasSelection())
            ImageTools::crop(images, ImageSet::Slot::Front, front->selection(),
                             form.text(Box::FrontImage));
    });
    onButton(window, buttons.cropBack, [&images, &form, back] {
        if (back->hasSelection())
            ImageTools::crop(images, ImageSet::Slot::Back, back->selection(),
                             form.text(Box::BackImage));
    });
    onButton(window, buttons.fit, [front, back] {
        front->fit();
        back->fit();
    });
    onButton(window, buttons.turnFront,
             [&images] { ImageTools::quarterTurn(images, ImageSet::Slot::Front); });
    onButton(window, buttons.turnBack,
             [&images] { ImageTools::quarterTurn(images, ImageSet::Slot::Back); });
}

void wireDefineMode(TFKimlikTara2 &window, TemplatesState &state)
{
    QCheckBox *define = window.defineModeCheck();
    auto click = [&window, &state, define] {
        state.session.setDefineMode(define->isChecked());
        // Says what to do next, which the check box alone does not.
        if (define->isChecked() && state.chooseTemplate(window, TFKimlikSec::Use::Define))
            window.showStatus(state.session.SeciliTanim() +
                              QCoreApplication::translate(
                                  "TemplatesUi", " tanımlanıyor: alanı ön yüz resminde seçip "
                                                 "kutusuna sürükleyiniz."));
    };
    QObject::connect(define, &QCheckBox::clicked, &window, click);
    QObject::connect(window.accurateCheck(), &QCheckBox::clicked, &window, click);
}

void wireFormSheets(TFKimlikTara2 &window)
{
    QAction *item = window.menuItems().formSheets;
    item->setEnabled(true);
    QObject::connect(item, &QAction::triggered, &window, [&window] {
        // The dialog's "Tara" is off while the session has no scanner.
        std::function<QImage()> scan;
        if (window.session().scanDriver())
            scan = [&window] { return window.session().scanSample(); };
        QStringList boxes;
        for (const IdentityForm::Box &box : window.form().boxes())
            if (box.shown && !box.label.isEmpty())
                boxes.append(box.name);
        TFKimlikTanit dialog(window.values().configFolder, boxes, window.context().prompts, scan,
                             &window);
        dialog.exec();
    });
}

} // namespace

namespace TemplatesUi {

TemplateSession &install(TFKimlikTara2 &window, WindowSystem &windows)
{
    auto *state = new TemplatesState(window, windows);
    wireSelections(window, *state);
    wireImageTools(window);
    wireDefineMode(window, *state);
    wireFormSheets(window);
    window.session().view().chooseTemplate = [state, w = &window] {
        return state->chooseTemplate(*w, TFKimlikSec::Use::Read);
    };
    return state->session;
}

} // namespace TemplatesUi
