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
#include "app/ui/DeskWindow.h"
#include "templates/TemplateSession.h"
#include "templates/TemplateStore.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// The drop of a region onto a box, owned by the window; the template parts
// it works with are the reading session's.
class TemplatesState : public QObject
{
public:
    TemplatesState(DeskWindow &window, WindowSystem &windows)
        : QObject(&window.widget()), store(*window.session().templates()),
          session(*window.session().templateSession()), reader(*window.session().regions()),
          drop(window.form(), windows, reader, session)
    {
    }

    bool chooseTemplate(DeskWindow &window, TFKimlikSec::Use use)
    {
        // The side goes into the template's name, so the two sides are named
        // in the program's own words whatever language the tabs show.
        const QString side = window.isFrontPageActive()  ? TemplateSession::FrontSide
                             : window.isBackPageActive() ? TemplateSession::BackSide
                                                         : window.currentPageTitle();
        TFKimlikSec dialog(use, store, session, side, &window.widget());
        return dialog.exec() == QDialog::Accepted;
    }

    TemplateStore &store;
    TemplateSession &session;
    RegionReader &reader;
    RegionDrop drop;
};

void wireSelections(DeskWindow &window, TemplatesState &state)
{
    ImageView *front = &window.view(ImageSet::Slot::Front);
    ImageView *back = &window.view(ImageSet::Slot::Back);
    front->setSelectable(true);
    back->setSelectable(true);
    // At most one of the two views shows a selection, and its coordinates
    // are the ones a drop in define mode records.
    QObject::connect(front, &ImageView::selectionChanged, &window.widget(),
                     [&state, front, back](const QRect &rect) {
                         state.reader.saveSelection(front->image(), rect);
                         state.session.selected(rect);
                         back->clearSelection();
                     });
    QObject::connect(back, &ImageView::selectionChanged, &window.widget(),
                     [&state, front, back](const QRect &rect) {
                         state.reader.saveSelection(back->image(), rect);
                         state.session.selected(rect);
                         front->clearSelection();
                     });
    new RegionDragger(state.drop, window.form(), front, back, &state);
}

void wireImageTools(DeskWindow &window)
{
    ImageSet &images = window.images();
    ImageView *front = &window.view(ImageSet::Slot::Front);
    ImageView *back = &window.view(ImageSet::Slot::Back);
    IdentityForm &form = window.form();
    using Command = DeskWindow::Command;
    window.onCommand(Command::CropFront, [&images, &form, front] {
        if (front->hasSelection())
            ImageTools::crop(images, ImageSet::Slot::Front, front->selection(),
                             form.text(Box::FrontImage));
    });
    window.onCommand(Command::CropBack, [&images, &form, back] {
        if (back->hasSelection())
            ImageTools::crop(images, ImageSet::Slot::Back, back->selection(),
                             form.text(Box::BackImage));
    });
    window.onCommand(Command::FitImages, [front, back] {
        front->fit();
        back->fit();
    });
    window.onCommand(Command::TurnFront,
                     [&images] { ImageTools::quarterTurn(images, ImageSet::Slot::Front); });
    window.onCommand(Command::TurnBack,
                     [&images] { ImageTools::quarterTurn(images, ImageSet::Slot::Back); });
}

void wireDefineMode(DeskWindow &window, TemplatesState &state)
{
    using Switch = DeskWindow::Switch;
    auto click = [&window, &state](bool) {
        const bool defining = window.isOn(Switch::DefineMode);
        state.session.setDefineMode(defining);
        // Says what to do next, which the check box alone does not.
        if (defining && state.chooseTemplate(window, TFKimlikSec::Use::Define))
            window.showStatus(state.session.SeciliTanim() +
                              QCoreApplication::translate(
                                  "TemplatesUi", " tanımlanıyor: alanı ön yüz resminde seçip "
                                                 "kutusuna sürükleyiniz."));
    };
    window.onSwitchClicked(Switch::DefineMode, click);
    window.onSwitchClicked(Switch::AccurateReading, click);
}

void wireFormSheets(DeskWindow &window)
{
    window.onCommand(DeskWindow::Command::FormSheets, [&window] {
        // The dialog's "Tara" is off while the session has no scanner.
        std::function<QImage()> scan;
        if (window.session().scanDriver())
            scan = [&window] { return window.session().scanSample(); };
        QStringList boxes;
        for (const IdentityForm::Box &box : window.form().boxes())
            if (box.shown && !box.label.isEmpty())
                boxes.append(box.name);
        TFKimlikTanit dialog(window.values().configFolder, boxes, window.context().prompts, scan,
                             &window.widget());
        dialog.exec();
    });
}

} // namespace

namespace TemplatesUi {

TemplateSession &install(DeskWindow &window, WindowSystem &windows)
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
