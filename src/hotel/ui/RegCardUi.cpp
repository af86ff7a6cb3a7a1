#include "hotel/ui/RegCardUi.h"

#include "core/AppValues.h"
#include "store/IdentityStore.h"
#include "hotel/ui/RegCardDesigner.h"
#include "hotel/ui/RegCardPreview.h"
#include "hotel/RegCardTemplate.h"
#include "hotel/RegCardValues.h"

void RegCardUi::print(QWidget *parent, IdentityStore &store, std::optional<qint64> recordId,
                      bool design, AppContext context)
{
    const QString path = RegCardTemplate::ensureFile();
    const RegCardTemplate card = RegCardTemplate::load(path);
    RegCardRenderer::Values values;
    if (recordId)
        if (const std::optional<QSqlRecord> record = store.record(*recordId))
            values = RegCardValues::of(*record, context.values.dateSeparator);
    if (design) {
        RegCardDesigner designer(card, path, values, context.prompts, parent);
        designer.exec();
        return;
    }
    RegCardPreview preview(card, values, context.prompts, parent);
    preview.exec();
}
