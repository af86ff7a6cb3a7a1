#include "core/FormSnapshot.h"

#include "core/IdentityForm.h"

FormSnapshot::FormSnapshot(const IdentityForm &form)
{
    for (const IdentityForm::Box &b : form.boxes())
        m_entries.append({b.name, b.text, b.doubtful, b.doubtReason});
}

void FormSnapshot::restore(IdentityForm &form) const
{
    for (const Entry &e : m_entries)
        form.setText(e.name, e.text);
    for (const Entry &e : m_entries)
        form.setDoubtful(e.name, e.doubtful, e.reason);
}
