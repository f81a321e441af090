<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AccountMappingScreen</name>
    <message>
        <source>Back to defaults</source>
        <translation>Back to defaults</translation>
    </message>
    <message>
        <source>Which account each purpose posts to. The defaults are what the books used so far.</source>
        <translation>Which account each purpose posts to. The defaults are what the books used so far.</translation>
    </message>
    <message>
        <source>Account mapping</source>
        <translation>Account mapping</translation>
    </message>
    <message>
        <source>Mapping saved</source>
        <translation>Mapping saved</translation>
    </message>
    <message>
        <source>The mapping was not saved: </source>
        <translation>The mapping was not saved: </translation>
    </message>
</context>
<context>
    <name>AddInkDialog</name>
    <message>
        <source>That file is not an image.</source>
        <translation>That file is not an image.</translation>
    </message>
    <message>
        <source>This picture is too large to process. Choose a smaller photo or scan.</source>
        <translation>This picture is too large to process. Choose a smaller photo or scan.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Scan both at once</source>
        <translation>Scan both at once</translation>
    </message>
    <message>
        <source>Add the signature</source>
        <translation>Add the signature</translation>
    </message>
    <message>
        <source>Add the stamp</source>
        <translation>Add the stamp</translation>
    </message>
    <message>
        <source>Scan or upload once: the stamp and the signature are separated and cleaned on their own.</source>
        <translation>Scan or upload once: the stamp and the signature are separated and cleaned on their own.</translation>
    </message>
    <message>
        <source>Upload a photo</source>
        <translation>Upload a photo</translation>
    </message>
    <message>
        <source>PNG or JPG from this computer</source>
        <translation>PNG or JPG from this computer</translation>
    </message>
    <message>
        <source>Photograph with your phone</source>
        <translation>Photograph with your phone</translation>
    </message>
    <message>
        <source>Scan the QR code, take the picture, it lands here. Nothing stays on the phone.</source>
        <translation>Scan the QR code, take the picture, it lands here. Nothing stays on the phone.</translation>
    </message>
    <message>
        <source>Scan with the camera</source>
        <translation>Scan with the camera</translation>
    </message>
    <message>
        <source>This device&apos;s camera; the paper is cut away by itself</source>
        <translation>This device&apos;s camera; the paper is cut away by itself</translation>
    </message>
    <message>
        <source>Draw it</source>
        <translation>Draw it</translation>
    </message>
    <message>
        <source>With the mouse, a pen or a finger</source>
        <translation>With the mouse, a pen or a finger</translation>
    </message>
    <message>
        <source>Sign here</source>
        <translation>Sign here</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>the stamp and the signature</source>
        <translation>the stamp and the signature</translation>
    </message>
    <message>
        <source>the signature</source>
        <translation>the signature</translation>
    </message>
    <message>
        <source>the stamp</source>
        <translation>the stamp</translation>
    </message>
    <message>
        <source>No camera on this device; choose a file instead.</source>
        <translation>No camera on this device; choose a file instead.</translation>
    </message>
    <message>
        <source>Available in the online version.</source>
        <translation>Available in the online version.</translation>
    </message>
    <message>
        <source>Open the camera on your phone and point it at the code.</source>
        <translation>Open the camera on your phone and point it at the code.</translation>
    </message>
    <message>
        <source>Or open this link on the phone:</source>
        <translation>Or open this link on the phone:</translation>
    </message>
    <message>
        <source>Waiting for the photo…</source>
        <translation>Waiting for the photo…</translation>
    </message>
    <message>
        <source>The code works for 15 minutes.</source>
        <translation>The code works for 15 minutes.</translation>
    </message>
    <message>
        <source>How it will print</source>
        <translation>How it will print</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Remove the paper</source>
        <translation>Remove the paper</translation>
    </message>
    <message>
        <source>The background becomes transparent, the ink stays.</source>
        <translation>The background becomes transparent, the ink stays.</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Choose another</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>Instalment agreements with ATK</source>
        <translation>Instalment agreements with ATK</translation>
    </message>
    <message>
        <source>New agreement</source>
        <translation>New agreement</translation>
    </message>
    <message>
        <source>Agreement no.</source>
        <translation>Agreement no.</translation>
    </message>
    <message>
        <source>Tax (VAT, CIT, WM…)</source>
        <translation>Tax (VAT, CIT, WM…)</translation>
    </message>
    <message>
        <source>Total debt</source>
        <translation>Total debt</translation>
    </message>
    <message>
        <source>Agreement date</source>
        <translation>Agreement date</translation>
    </message>
    <message>
        <source>Down payment (%)</source>
        <translation>Down payment (%)</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Not a valid number</translation>
    </message>
    <message>
        <source>Number of instalments</source>
        <translation>Number of instalments</translation>
    </message>
    <message>
        <source>First instalment due</source>
        <translation>First instalment due</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Down payment</translation>
    </message>
    <message>
        <source>The agreement was not saved: </source>
        <translation>The agreement was not saved: </translation>
    </message>
</context>
<context>
    <name>AgreementsSection</name>
    <message>
        <source>Settled</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Voided by ATK</source>
        <translation>Voided by ATK</translation>
    </message>
    <message numerus="yes">
        <source>%n instalments overdue</source>
        <translation>
            <numerusform>%n instalment overdue</numerusform>
            <numerusform>%n instalments overdue</numerusform>
        </translation>
    </message>
    <message>
        <source>Next instalment</source>
        <translation>Next instalment</translation>
    </message>
    <message>
        <source>The debt is paid in instalments: </source>
        <translation>The debt is paid in instalments: </translation>
    </message>
    <message>
        <source> % on the day of the agreement, the rest in </source>
        <translation> % on the day of the agreement, the rest in </translation>
    </message>
    <message>
        <source> monthly instalments. While it is kept, interest stops (art. 24.5) and fines come down 50 % (art. 110.4); a missed instalment brings the interest back and ATK may block the accounts again (art. 24.6). Law 08/L-257.</source>
        <translation> monthly instalments. While it is kept, interest stops (art. 24.5) and fines come down 50 % (art. 110.4); a missed instalment brings the interest back and ATK may block the accounts again (art. 24.6). Law 08/L-257.</translation>
    </message>
    <message>
        <source>The change was not saved: </source>
        <translation>The change was not saved: </translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Due today</translation>
    </message>
    <message numerus="yes">
        <source>%n days overdue</source>
        <translation>
            <numerusform>%n day overdue</numerusform>
            <numerusform>%n days overdue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n day left</numerusform>
            <numerusform>%n days left</numerusform>
        </translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Down payment</translation>
    </message>
    <message>
        <source>Instalment </source>
        <translation>Instalment </translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>New agreement</source>
        <translation>New agreement</translation>
    </message>
    <message>
        <source>Instalment agreements with ATK</source>
        <translation>Instalment agreements with ATK</translation>
    </message>
    <message>
        <source>No agreement with ATK on file.</source>
        <translation>No agreement with ATK on file.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>The agreement goes with all its instalments. This cannot be undone.</source>
        <translation>The agreement goes with all its instalments. This cannot be undone.</translation>
    </message>
    <message>
        <source>%1 of %2 paid</source>
        <translation>%1 of %2 paid</translation>
    </message>
</context>
<context>
    <name>AnalysisScreen</name>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Revenue from sales and services</source>
        <translation>Revenue from sales and services</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>Gross profit</translation>
    </message>
    <message>
        <source>Net profit</source>
        <translation>Net profit</translation>
    </message>
    <message>
        <source>Financial statements</source>
        <translation>Financial statements</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Downloaded </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
    <message>
        <source>Profit/loss analysis</source>
        <translation>Profit/loss analysis</translation>
    </message>
    <message>
        <source>Sales, gross and net profit per client, from the journals</source>
        <translation>Sales, gross and net profit per client, from the journals</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Search clients…</translation>
    </message>
    <message>
        <source>No analysis yet</source>
        <translation>No analysis yet</translation>
    </message>
    <message>
        <source>Rows appear once a client has entries in the chosen year.</source>
        <translation>Rows appear once a client has entries in the chosen year.</translation>
    </message>
</context>
<context>
    <name>AppL10n</name>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>from </source>
        <translation>from </translation>
    </message>
    <message>
        <source>Invoices go out from %1 with the client&apos;s address as reply-to, so answers reach the client. Sending from your own mailbox is not available yet.</source>
        <translation>Invoices go out from %1 with the client&apos;s address as reply-to, so answers reach the client. Sending from your own mailbox is not available yet.</translation>
    </message>
    <message>
        <source>Restore the licensed banks</source>
        <translation>Restore the licensed banks</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Your books stay yours: no ads, no tracking, servers in the European Union.</source>
        <translation>Your books stay yours: no ads, no tracking, servers in the European Union.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Change the email you sign in with or set a new password. A new email takes effect once you confirm it from the message it receives.</source>
        <translation>Change the email you sign in with or set a new password. A new email takes effect once you confirm it from the message it receives.</translation>
    </message>
    <message>
        <source>Account updated</source>
        <translation>Account updated</translation>
    </message>
    <message>
        <source>Sign-in account</source>
        <translation>Sign-in account</translation>
    </message>
    <message>
        <source>Beauty and care</source>
        <translation>Beauty and care</translation>
    </message>
    <message>
        <source>Food and drink</source>
        <translation>Food and drink</translation>
    </message>
    <message>
        <source>Healthcare</source>
        <translation>Healthcare</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>Auto parts</source>
        <translation>Auto parts</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Pharmacy</translation>
    </message>
    <message>
        <source>Retail</source>
        <translation>Retail</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>Wholesale</translation>
    </message>
    <message>
        <source>Add a bank</source>
        <translation>Add a bank</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Note for Merivane</source>
        <translation>Note for Merivane</translation>
    </message>
    <message>
        <source>Anything we should know: two units, a new VAT number…</source>
        <translation>Anything we should know: two units, a new VAT number…</translation>
    </message>
    <message>
        <source>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</source>
        <translation>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</translation>
    </message>
    <message>
        <source>Automatic sign-out</source>
        <translation>Automatic sign-out</translation>
    </message>
    <message>
        <source>When this device sits idle for this long, the session ends. Applies to this device only, not to the account.</source>
        <translation>When this device sits idle for this long, the session ends. Applies to this device only, not to the account.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Demo data (in memory)</source>
        <translation>Demo data (in memory)</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Bank</source>
        <comment>Banka</comment>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank</source>
        <comment>Bankë</comment>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Your office&apos;s bank list: a client&apos;s bank field suggests these as you type. Add, rename or remove.</source>
        <translation>Your office&apos;s bank list: a client&apos;s bank field suggests these as you type. Add, rename or remove.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Closing balance</source>
        <translation>Closing balance</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Danger zone</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>Delete everything?</source>
        <translation>Delete everything?</translation>
    </message>
    <message>
        <source>Deletes your firm, every company and all books. Cannot be undone.</source>
        <translation>Deletes your firm, every company and all books. Cannot be undone.</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Your password</translation>
    </message>
    <message>
        <source>Type the password you sign in with to confirm.</source>
        <translation>Type the password you sign in with to confirm.</translation>
    </message>
    <message>
        <source>The password is wrong. Nothing was deleted.</source>
        <translation>The password is wrong. Nothing was deleted.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Exempt / 0 %</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Fiscal number</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Leave blank to keep the current one</source>
        <translation>Leave blank to keep the current one</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Legal form</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>No NUI yet? Continue without it</source>
        <translation>No NUI yet? Continue without it</translation>
    </message>
    <message>
        <source>not in VAT</source>
        <translation>not in VAT</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>NUI</source>
        <translation>NUI</translation>
    </message>
    <message>
        <source>Start typing the name and pick it from the ARBK register: the NUI, town and legal form fill in. Not found? Type them yourself.</source>
        <translation>Start typing the name and pick it from the ARBK register: the NUI, town and legal form fill in. Not found? Type them yourself.</translation>
    </message>
    <message>
        <source>Keep the books for other businesses too: Clients, the office board and declarations per client open up. Off, the account sees only its own business.</source>
        <translation>Keep the books for other businesses too: Clients, the office board and declarations per client open up. Off, the account sees only its own business.</translation>
    </message>
    <message>
        <source>Accounting office</source>
        <translation>Accounting office</translation>
    </message>
    <message>
        <source>Office name</source>
        <translation>Office name</translation>
    </message>
    <message>
        <source>The accounting office or the person keeping the books. It appears on reports.</source>
        <translation>The accounting office or the person keeping the books. It appears on reports.</translation>
    </message>
    <message>
        <source>Office profile</source>
        <translation>Office profile</translation>
    </message>
    <message>
        <source>The office name appears on reports and in emails; your name on what you sign.</source>
        <translation>The office name appears on reports and in emails; your name on what you sign.</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Opening balance</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Outstanding</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Paid via</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Balance before</source>
        <translation>Balance before</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profile saved</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>of turnover (presumptive)</source>
        <translation>of turnover (presumptive)</translation>
    </message>
    <message>
        <source>on profit (real income)</source>
        <translation>on profit (real income)</translation>
    </message>
    <message>
        <source>Email me before deadlines</source>
        <translation>Email me before deadlines</translation>
    </message>
    <message>
        <source>One email per deadline (TV, WM, WR, QL, CD) for every company of the office: a few days before and on the day. Push notifications on the phone are not available yet.</source>
        <translation>One email per deadline (TV, WM, WR, QL, CD) for every company of the office: a few days before and on the day. Push notifications on the phone are not available yet.</translation>
    </message>
    <message>
        <source>Days before the deadline</source>
        <translation>Days before the deadline</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save account</source>
        <translation>Save account</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Banks</source>
        <translation>Banks</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>This device</translation>
    </message>
    <message>
        <source>Your company shows here once its application is approved.</source>
        <translation>Your company shows here once its application is approved.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Supplier invoice</source>
        <translation>Supplier invoice</translation>
    </message>
    <message>
        <source>Tax rates in use</source>
        <translation>Tax rates in use</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Terms of use</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>They owe us</source>
        <translation>They owe us</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Business units</source>
        <translation>Business units</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>Registered for VAT</translation>
    </message>
    <message>
        <source>We owe them</source>
        <translation>We owe them</translation>
    </message>
    <message>
        <source>Who is the new client?</source>
        <translation>Who is the new client?</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppRouter</name>
    <message>
        <source>Financial statements</source>
        <translation>Financial statements</translation>
    </message>
    <message>
        <source>Income statement, balance sheet, cash flow and equity</source>
        <translation>Income statement, balance sheet, cash flow and equity</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Depreciation</translation>
    </message>
    <message>
        <source>Straight-line depreciation, posted monthly.</source>
        <translation>Straight-line depreciation, posted monthly.</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Acting as</source>
        <translation>Acting as</translation>
    </message>
    <message>
        <source>ACCOUNTANT ACCESS</source>
        <translation>ACCOUNTANT ACCESS</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>AppShellNavigation</name>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>Office board</source>
        <translation>Office board</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Office declarations</source>
        <translation>Office declarations</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Declarations</translation>
    </message>
    <message>
        <source>ATK books</source>
        <translation>ATK books</translation>
    </message>
    <message>
        <source>Financial statements</source>
        <translation>Financial statements</translation>
    </message>
    <message>
        <source>Profit/loss analysis</source>
        <translation>Profit/loss analysis</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Depreciation</translation>
    </message>
    <message>
        <source>Install the app</source>
        <translation>Install the app</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Report a problem</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Sales invoices</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Bank &amp; cash</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Customers &amp; suppliers</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Fixed assets</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Ledger</translation>
    </message>
    <message>
        <source>Cards &amp; reports</source>
        <translation>Cards &amp; reports</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Audit log</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Deadlines</source>
        <translation>Deadlines</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Open the till</source>
        <translation>Open the till</translation>
    </message>
    <message>
        <source>Open the venue</source>
        <translation>Open the venue</translation>
    </message>
    <message>
        <source>Open the agent app</source>
        <translation>Open the agent app</translation>
    </message>
    <message>
        <source>Open the clinic</source>
        <translation>Open the clinic</translation>
    </message>
</context>
<context>
    <name>ApplicationPendingScreen</name>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Why a review? Every company on Merivane issues documents with legal weight (invoices, fiscal coupons). A short check of the ARBK data keeps the platform clean for everyone.</source>
        <translation>Why a review? Every company on Merivane issues documents with legal weight (invoices, fiscal coupons). A short check of the ARBK data keeps the platform clean for everyone.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>The application was not accepted</source>
        <translation>The application was not accepted</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>Under review</translation>
    </message>
    <message>
        <source>Your application is under review</source>
        <translation>Your application is under review</translation>
    </message>
    <message>
        <source>Merivane checks the application and opens the company, usually the same day. We write to %1 as soon as it is ready; then sign in here and find everything open.</source>
        <translation>Merivane checks the application and opens the company, usually the same day. We write to %1 as soon as it is ready; then sign in here and find everything open.</translation>
    </message>
    <message>
        <source>See the reason below. You can apply again with the correct data, or write to %1.</source>
        <translation>See the reason below. You can apply again with the correct data, or write to %1.</translation>
    </message>
    <message>
        <source>Application sent</source>
        <translation>Application sent</translation>
    </message>
    <message>
        <source>We have it</source>
        <translation>We have it</translation>
    </message>
    <message>
        <source>Usually the same day</source>
        <translation>Usually the same day</translation>
    </message>
    <message>
        <source>Company opens</source>
        <translation>Company opens</translation>
    </message>
    <message>
        <source>We e-mail you</source>
        <translation>We e-mail you</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Withdraw application</translation>
    </message>
    <message>
        <source>Apply for a company</source>
        <translation>Apply for a company</translation>
    </message>
    <message>
        <source>Meanwhile, download the program for Mac or Windows.</source>
        <translation>Meanwhile, download the program for Mac or Windows.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>ApplicationsAdminTab</name>
    <message>
        <source>Registered for VAT</source>
        <translation>Registered for VAT</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Exempt / 0 %</translation>
    </message>
    <message>
        <source>Business units</source>
        <translation>Business units</translation>
    </message>
    <message>
        <source>Approve the application for %1?</source>
        <translation>Approve the application for %1?</translation>
    </message>
    <message>
        <source>Reject the application for %1?</source>
        <translation>Reject the application for %1?</translation>
    </message>
    <message>
        <source>Note to the applicant</source>
        <translation>Note to the applicant</translation>
    </message>
    <message>
        <source>Optional; shown to the applicant.</source>
        <translation>Optional; shown to the applicant.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>No applications</source>
        <translation>No applications</translation>
    </message>
    <message>
        <source>Own business</source>
        <translation>Own business</translation>
    </message>
    <message>
        <source>Office client</source>
        <translation>Office client</translation>
    </message>
    <message>
        <source>Accountant</source>
        <translation>Accountant</translation>
    </message>
    <message>
        <source>No certificate</source>
        <translation>No certificate</translation>
    </message>
    <message>
        <source>Open certificate</source>
        <translation>Open certificate</translation>
    </message>
    <message>
        <source>Approved: the company was created.</source>
        <translation>Approved: the company was created.</translation>
    </message>
    <message>
        <source>Rejected.</source>
        <translation>Rejected.</translation>
    </message>
    <message>
        <source>The company is open and the invitation went to %1</source>
        <translation>The company is open and the invitation went to %1</translation>
    </message>
</context>
<context>
    <name>ApplicationsCard</name>
    <message>
        <source>Approved</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>Under review</translation>
    </message>
    <message>
        <source>Company applications</source>
        <translation>Company applications</translation>
    </message>
    <message>
        <source>The company is created once Merivane approves the application, usually the same day.</source>
        <translation>The company is created once Merivane approves the application, usually the same day.</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Withdraw application</translation>
    </message>
</context>
<context>
    <name>ArbkNameField</name>
    <message>
        <source>Suggestions from the ARBK register: pick the business to fill its NUI and town.</source>
        <translation>Suggestions from the ARBK register: pick the business to fill its NUI and town.</translation>
    </message>
    <message>
        <source>ARBK register not loaded yet</source>
        <translation>ARBK register not loaded yet</translation>
    </message>
</context>
<context>
    <name>ArchiveList</name>
    <message>
        <source>Sold %1 to %2</source>
        <translation>Sold %1 to %2</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Accumulated</translation>
    </message>
    <message>
        <source>Book value</source>
        <translation>Book value</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Earned</source>
        <translation>Earned</translation>
    </message>
    <message>
        <source>Result of the sale</source>
        <translation>Result of the sale</translation>
    </message>
    <message>
        <source>Nothing sold yet</source>
        <translation>Nothing sold yet</translation>
    </message>
</context>
<context>
    <name>AssetForm</name>
    <message>
        <source>New asset</source>
        <translation>New asset</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Rates of Law 06/L-105 on corporate income tax, straight-line: buildings 5 %, plant and machinery 10 %, vehicles, computers, equipment and furniture 20 %; land is not depreciated. Picking a category sets the useful life; you may still change it.</source>
        <translation>Rates of Law 06/L-105 on corporate income tax, straight-line: buildings 5 %, plant and machinery 10 %, vehicles, computers, equipment and furniture 20 %; land is not depreciated. Picking a category sets the useful life; you may still change it.</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Useful life (years)</source>
        <translation>Useful life (years)</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>AssetRegister</name>
    <message>
        <source>Buildings and structures (5 %)</source>
        <translation>Buildings and structures (5 %)</translation>
    </message>
    <message>
        <source>Plant and machinery (10 %)</source>
        <translation>Plant and machinery (10 %)</translation>
    </message>
    <message>
        <source>Vehicles (20 %)</source>
        <translation>Vehicles (20 %)</translation>
    </message>
    <message>
        <source>Computers and equipment (20 %)</source>
        <translation>Computers and equipment (20 %)</translation>
    </message>
    <message>
        <source>Furniture (20 %)</source>
        <translation>Furniture (20 %)</translation>
    </message>
    <message>
        <source>Land (not depreciated)</source>
        <translation>Land (not depreciated)</translation>
    </message>
    <message>
        <source>Other (20 %)</source>
        <translation>Other (20 %)</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source> % a year</source>
        <translation> % a year</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Accumulated</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AssetsActions</name>
    <message>
        <source>The change was not saved.</source>
        <translation>The change was not saved.</translation>
    </message>
    <message>
        <source>Import the asset register from Excel or CSV</source>
        <translation>Import the asset register from Excel or CSV</translation>
    </message>
    <message>
        <source>One row per asset: name, purchase date, cost, useful life in years (or a yearly rate in %), account, residual value. Depreciation for every month since the purchase is posted on its own.</source>
        <translation>One row per asset: name, purchase date, cost, useful life in years (or a yearly rate in %), account, residual value. Depreciation for every month since the purchase is posted on its own.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows imported</source>
        <translation>
            <numerusform>%n row imported</numerusform>
            <numerusform>%n rows imported</numerusform>
        </translation>
    </message>
    <message>
        <source>Depreciation posted</source>
        <translation>Depreciation posted</translation>
    </message>
</context>
<context>
    <name>AssetsScreen</name>
    <message>
        <source>Post depreciation for </source>
        <translation>Post depreciation for </translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Import list</translation>
    </message>
    <message>
        <source>New asset</source>
        <translation>New asset</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Fixed assets</translation>
    </message>
    <message>
        <source>Straight-line depreciation, posted monthly.</source>
        <translation>Straight-line depreciation, posted monthly.</translation>
    </message>
    <message>
        <source>Depreciation is posted on its own for every month up to last month; the button below only forces it.</source>
        <translation>Depreciation is posted on its own for every month up to last month; the button below only forces it.</translation>
    </message>
    <message>
        <source>No fixed assets yet</source>
        <translation>No fixed assets yet</translation>
    </message>
</context>
<context>
    <name>AssistantConfirm</name>
    <message>
        <source>Sales book</source>
        <translation>Sales book</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Purchase book</translation>
    </message>
    <message>
        <source>Create pro-forma %1 of %2 for %3, %4?</source>
        <translation>Create pro-forma %1 of %2 for %3, %4?</translation>
    </message>
    <message>
        <source>Issue invoice %1 of %2 to %3, %4?</source>
        <translation>Issue invoice %1 of %2 to %3, %4?</translation>
    </message>
    <message>
        <source>Produce and store the ATK books of %1 for %2: %3?</source>
        <translation>Produce and store the ATK books of %1 for %2: %3?</translation>
    </message>
    <message>
        <source>Prepare and store the %1 declaration of %2 for %3, total %4?</source>
        <translation>Prepare and store the %1 declaration of %2 for %3, total %4?</translation>
    </message>
    <message>
        <source>Send invoice %1 with its PDF to %2?</source>
        <translation>Send invoice %1 with its PDF to %2?</translation>
    </message>
    <message>
        <source>Open WhatsApp to %1 with the text of invoice %2?</source>
        <translation>Open WhatsApp to %1 with the text of invoice %2?</translation>
    </message>
    <message>
        <source>New customer: %1.</source>
        <translation>New customer: %1.</translation>
    </message>
    <message>
        <source>It replaces the declaration submitted on %1.</source>
        <translation>It replaces the declaration submitted on %1.</translation>
    </message>
    <message>
        <source>%1 will be saved for %2.</source>
        <translation>%1 will be saved for %2.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Do it</source>
        <translation>Do it</translation>
    </message>
</context>
<context>
    <name>AssistantExchange</name>
    <message>
        <source>The assistant is not set up on this service yet.</source>
        <translation>The assistant is not set up on this service yet.</translation>
    </message>
    <message>
        <source>The assistant&apos;s service cannot be reached. Check the connection and try again.</source>
        <translation>The assistant&apos;s service cannot be reached. Check the connection and try again.</translation>
    </message>
    <message>
        <source>The assistant did not answer this time. Try again in a moment.</source>
        <translation>The assistant did not answer this time. Try again in a moment.</translation>
    </message>
    <message>
        <source>The monthly message limit is reached (%1/%2).</source>
        <translation>The monthly message limit is reached (%1/%2).</translation>
    </message>
    <message>
        <source>The model key is not set yet (ANTHROPIC_API_KEY).</source>
        <translation>The model key is not set yet (ANTHROPIC_API_KEY).</translation>
    </message>
    <message>
        <source>You are signed out: sign in again to keep this conversation.</source>
        <translation>You are signed out: sign in again to keep this conversation.</translation>
    </message>
    <message>
        <source>You are signed out: sign in again to delete this conversation.</source>
        <translation>You are signed out: sign in again to delete this conversation.</translation>
    </message>
    <message>
        <source>The assistant&apos;s answer could not be read. Try again.</source>
        <translation>The assistant&apos;s answer could not be read. Try again.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Something went wrong. Try again.</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>The Accountant</source>
        <translation>The Accountant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Write a message…</source>
        <translation>Write a message…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Answers only about accounting and tax in Kosovo and about Merivane.</source>
        <translation>Answers only about accounting and tax in Kosovo and about Merivane.</translation>
    </message>
    <message>
        <source>%1/%2 messages this month</source>
        <translation>%1/%2 messages this month</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Not done</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>The file could not be saved.</translation>
    </message>
</context>
<context>
    <name>AssistantTools</name>
    <message>
        <source>Invoice %1 from %2</source>
        <translation>Invoice %1 from %2</translation>
    </message>
    <message>
        <source>Please find attached invoice %1 of %2 for %3, due on %4.</source>
        <translation>Please find attached invoice %1 of %2 for %3, due on %4.</translation>
    </message>
    <message>
        <source>Payment to %1, IBAN %2.</source>
        <translation>Payment to %1, IBAN %2.</translation>
    </message>
    <message>
        <source>Hello,</source>
        <translation>Hello,</translation>
    </message>
    <message>
        <source>Thank you,</source>
        <translation>Thank you,</translation>
    </message>
</context>
<context>
    <name>AssistantViews</name>
    <message>
        <source>Sales book</source>
        <translation>Sales book</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Purchase book</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Create an invoice</source>
        <translation>Create an invoice</translation>
    </message>
    <message>
        <source>from you or a client</source>
        <translation>from you or a client</translation>
    </message>
    <message>
        <source>Create an invoice from [client] for [customer], [service], [amount] € </source>
        <translation>Create an invoice from [client] for [customer], [service], [amount] € </translation>
    </message>
    <message>
        <source>ATK book</source>
        <translation>ATK book</translation>
    </message>
    <message>
        <source>purchases or sales</source>
        <translation>purchases or sales</translation>
    </message>
    <message>
        <source>Produce the ATK sales and purchase books of [client] for last month</source>
        <translation>Produce the ATK sales and purchase books of [client] for last month</translation>
    </message>
    <message>
        <source>Pro-forma</source>
        <translation>Pro-forma</translation>
    </message>
    <message>
        <source>an offer for a customer</source>
        <translation>an offer for a customer</translation>
    </message>
    <message>
        <source>Make a pro-forma from [client] for [customer], [service], [amount] € </source>
        <translation>Make a pro-forma from [client] for [customer], [service], [amount] € </translation>
    </message>
    <message>
        <source>Ask about the law</source>
        <translation>Ask about the law</translation>
    </message>
    <message>
        <source>deadlines, rates, articles</source>
        <translation>deadlines, rates, articles</translation>
    </message>
    <message>
        <source>When is the VAT return due and what happens if the date falls on a weekend?</source>
        <translation>When is the VAT return due and what happens if the date falls on a weekend?</translation>
    </message>
    <message>
        <source>How can I help?</source>
        <translation>How can I help?</translation>
    </message>
    <message>
        <source>Invoices, books, declarations and the law of Kosovo. Just ask.</source>
        <translation>Invoices, books, declarations and the law of Kosovo. Just ask.</translation>
    </message>
    <message>
        <source>Not done</source>
        <translation>Not done</translation>
    </message>
    <message>
        <source>: you declined it</source>
        <translation>: you declined it</translation>
    </message>
    <message>
        <source>: the assistant was closed</source>
        <translation>: the assistant was closed</translation>
    </message>
    <message>
        <source>Pro-forma created</source>
        <translation>Pro-forma created</translation>
    </message>
    <message>
        <source>Invoice created</source>
        <translation>Invoice created</translation>
    </message>
    <message>
        <source>Books produced</source>
        <translation>Books produced</translation>
    </message>
    <message>
        <source>Declaration prepared</source>
        <translation>Declaration prepared</translation>
    </message>
    <message>
        <source>Sent by email</source>
        <translation>Sent by email</translation>
    </message>
    <message>
        <source>WhatsApp opened with the message</source>
        <translation>WhatsApp opened with the message</translation>
    </message>
    <message>
        <source>Clients found</source>
        <translation>Clients found</translation>
    </message>
    <message>
        <source>Page opened</source>
        <translation>Page opened</translation>
    </message>
</context>
<context>
    <name>AuditScreen</name>
    <message>
        <source>System (background job)</source>
        <translation>System (background job)</translation>
    </message>
    <message>
        <source>%1 %2 was created</source>
        <translation>%1 %2 was created</translation>
    </message>
    <message>
        <source>%1 %2 was deleted</source>
        <translation>%1 %2 was deleted</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Customers &amp; suppliers</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Ledger</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Bank &amp; cash</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Fixed assets</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Declarations</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Audit log</translation>
    </message>
    <message>
        <source>Who, when, what changed</source>
        <translation>Who, when, what changed</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>What happened</translation>
    </message>
    <message>
        <source>Verify the chain</source>
        <translation>Verify the chain</translation>
    </message>
    <message>
        <source>Every change in the books: who made it, when, and what changed from what to what. Rows cannot be edited or deleted; the hash chain shows if anyone tries.</source>
        <translation>Every change in the books: who made it, when, and what changed from what to what. Rows cannot be edited or deleted; the hash chain shows if anyone tries.</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>No change recorded for this period.</source>
        <translation>No change recorded for this period.</translation>
    </message>
    <message>
        <source>Load older</source>
        <translation>Load older</translation>
    </message>
    <message numerus="yes">
        <source>Audit log · %n changes</source>
        <translation>
            <numerusform>Audit log · %n change</numerusform>
            <numerusform>Audit log · %n changes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 loaded match · %3 changes in all</source>
        <translation>%1 of %2 loaded match · %3 changes in all</translation>
    </message>
    <message>
        <source>Showing %1 of %2 changes</source>
        <translation>Showing %1 of %2 changes</translation>
    </message>
    <message numerus="yes">
        <source>%n entries checked: the chain is intact, nothing was altered.</source>
        <translation>
            <numerusform>%n entry checked: the chain is intact, nothing was altered.</numerusform>
            <numerusform>%n entries checked: the chain is intact, nothing was altered.</numerusform>
        </translation>
    </message>
    <message>
        <source>The chain is broken at entry #%1: a row was altered outside the application.</source>
        <translation>The chain is broken at entry #%1: a row was altered outside the application.</translation>
    </message>
</context>
<context>
    <name>AuthErrorMessage</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <source>Wrong email or password</source>
        <translation>Wrong email or password</translation>
    </message>
    <message>
        <source>Confirm your email first. We sent you a new code.</source>
        <translation>Confirm your email first. We sent you a new code.</translation>
    </message>
    <message>
        <source>This email is already registered</source>
        <translation>This email is already registered</translation>
    </message>
    <message>
        <source>Choose a longer password</source>
        <translation>Choose a longer password</translation>
    </message>
    <message>
        <source>That code is not right</source>
        <translation>That code is not right</translation>
    </message>
    <message>
        <source>That code has expired. Request a new one.</source>
        <translation>That code has expired. Request a new one.</translation>
    </message>
    <message>
        <source>No connection. Try again.</source>
        <translation>No connection. Try again.</translation>
    </message>
    <message>
        <source>The system keychain is unavailable, so the link in the email would not work on this device. Unlock or set up the system keychain and try again.</source>
        <translation>The system keychain is unavailable, so the link in the email would not work on this device. Unlock or set up the system keychain and try again.</translation>
    </message>
</context>
<context>
    <name>AuthScaffold</name>
    <message>
        <source>For businesses and accounting offices in Kosovo</source>
        <translation>For businesses and accounting offices in Kosovo</translation>
    </message>
    <message>
        <source>Encrypted connection</source>
        <translation>Encrypted connection</translation>
    </message>
    <message>
        <source>Every company kept apart</source>
        <translation>Every company kept apart</translation>
    </message>
    <message>
        <source>Servers in the EU</source>
        <translation>Servers in the EU</translation>
    </message>
</context>
<context>
    <name>AutoLogout</name>
    <message>
        <source>This device</source>
        <translation>This device</translation>
    </message>
</context>
<context>
    <name>BankController</name>
    <message>
        <source>The line is matched already; unmatch it before matching it again.</source>
        <translation>The line is matched already; unmatch it before matching it again.</translation>
    </message>
    <message>
        <source>it has fewer than three fields</source>
        <translation>it has fewer than three fields</translation>
    </message>
    <message>
        <source>its date cannot be read</source>
        <translation>its date cannot be read</translation>
    </message>
    <message>
        <source>its amount cannot be read</source>
        <translation>its amount cannot be read</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n lines stored</source>
        <translation>
            <numerusform>%n line stored</numerusform>
            <numerusform>%n lines stored</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n were stored before</source>
        <translation>
            <numerusform>; %n was stored before</numerusform>
            <numerusform>; %n were stored before</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n skipped</source>
        <translation>
            <numerusform>; %n skipped</numerusform>
            <numerusform>; %n skipped</numerusform>
        </translation>
    </message>
    <message>
        <source>The statement is larger than 5 MB; nothing was imported.</source>
        <translation>The statement is larger than 5 MB; nothing was imported.</translation>
    </message>
    <message>
        <source>The statement has more than 100,000 lines; nothing was imported.</source>
        <translation>The statement has more than 100,000 lines; nothing was imported.</translation>
    </message>
    <message>
        <source>No line of the statement could be read; nothing was imported.</source>
        <translation>No line of the statement could be read; nothing was imported.</translation>
    </message>
    <message>
        <source>The statement was not imported: the service could not be reached. Nothing was stored.</source>
        <translation>The statement was not imported: the service could not be reached. Nothing was stored.</translation>
    </message>
    <message>
        <source>The bank account is not this company&apos;s; nothing was imported.</source>
        <translation>The bank account is not this company&apos;s; nothing was imported.</translation>
    </message>
    <message>
        <source>The import stopped: %1 of %2 lines are stored, the others are not. Import the same file again: the stored lines are not stored twice.</source>
        <translation>The import stopped: %1 of %2 lines are stored, the others are not. Import the same file again: the stored lines are not stored twice.</translation>
    </message>
    <message>
        <source>The invoice belongs to another company.</source>
        <translation>The invoice belongs to another company.</translation>
    </message>
    <message>
        <source>The line&apos;s bank account was not found.</source>
        <translation>The line&apos;s bank account was not found.</translation>
    </message>
</context>
<context>
    <name>BankForms</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Add line</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Amount (+/−)</source>
        <translation>Amount (+/−)</translation>
    </message>
    <message>
        <source>+ in, − out</source>
        <translation>+ in, − out</translation>
    </message>
    <message>
        <source>Counterparty</source>
        <translation>Counterparty</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter an amount other than zero.</source>
        <translation>Enter an amount other than zero.</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>New bank account</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Choose the bank</source>
        <translation>Choose the bank</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Opening balance</translation>
    </message>
    <message>
        <source>Choose the bank or enter the account&apos;s name.</source>
        <translation>Choose the bank or enter the account&apos;s name.</translation>
    </message>
    <message>
        <source>Cash movement</source>
        <translation>Cash movement</translation>
    </message>
    <message>
        <source>Deposit into till</source>
        <translation>Deposit into till</translation>
    </message>
    <message>
        <source>Withdrawal from till</source>
        <translation>Withdrawal from till</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Cashier</translation>
    </message>
    <message>
        <source>An open invoice</source>
        <translation>An open invoice</translation>
    </message>
    <message>
        <source>No open invoice in this direction.</source>
        <translation>No open invoice in this direction.</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Outstanding</translation>
    </message>
    <message>
        <source>An account (fees, rent, loan)</source>
        <translation>An account (fees, rent, loan)</translation>
    </message>
</context>
<context>
    <name>BankModels</name>
    <message>
        <source>Matched</source>
        <translation>Matched</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Paid via</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Cashier</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
</context>
<context>
    <name>BankScreen</name>
    <message>
        <source>Match to…</source>
        <translation>Match to…</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>New bank account</translation>
    </message>
    <message>
        <source>Import statement (CSV)</source>
        <translation>Import statement (CSV)</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Add line</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Bank &amp; cash</translation>
    </message>
    <message>
        <source>Statement lines, matched to invoices or accounts.</source>
        <translation>Statement lines, matched to invoices or accounts.</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Cash movement</source>
        <translation>Cash movement</translation>
    </message>
    <message>
        <source>Cash book</source>
        <translation>Cash book</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>No statement lines yet</source>
        <translation>No statement lines yet</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Unmatched</translation>
    </message>
    <message>
        <source>Ledger account %1: %2</source>
        <translation>Ledger account %1: %2</translation>
    </message>
    <message>
        <source>It agrees with the bank balance.</source>
        <translation>It agrees with the bank balance.</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Difference: %1</translation>
    </message>
    <message>
        <source>Opening balance in the ledger differs by %1</source>
        <translation>Opening balance in the ledger differs by %1</translation>
    </message>
    <message>
        <source>Booked in the ledger, with no statement line:</source>
        <translation>Booked in the ledger, with no statement line:</translation>
    </message>
    <message>
        <source>Statement lines not yet booked:</source>
        <translation>Statement lines not yet booked:</translation>
    </message>
    <message>
        <source>The change was not saved.</source>
        <translation>The change was not saved.</translation>
    </message>
    <message>
        <source>Unmatch</source>
        <translation>Unmatch</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
</context>
<context>
    <name>BanksSection</name>
    <message>
        <source>Banks</source>
        <translation>Banks</translation>
    </message>
    <message>
        <source>Restore the licensed banks</source>
        <translation>Restore the licensed banks</translation>
    </message>
    <message>
        <source>The bank list was not saved. Check the connection and try again.</source>
        <translation>The bank list was not saved. Check the connection and try again.</translation>
    </message>
</context>
<context>
    <name>BooksScreen</name>
    <message>
        <source>uploaded</source>
        <translation>uploaded</translation>
    </message>
    <message>
        <source>from invoices</source>
        <translation>from invoices</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Sales book</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Purchase book</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>Produce book</source>
        <translation>Produce book</translation>
    </message>
    <message>
        <source>ATK books</source>
        <translation>ATK books</translation>
    </message>
    <message>
        <source>Sales and purchase books (ATK)</source>
        <translation>Sales and purchase books (ATK)</translation>
    </message>
    <message>
        <source>Search books…</source>
        <translation>Search books…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>No books for the office&apos;s clients yet.</source>
        <translation>No books for the office&apos;s clients yet.</translation>
    </message>
    <message>
        <source>The books you produce are listed here, ready for EDI.</source>
        <translation>The books you produce are listed here, ready for EDI.</translation>
    </message>
    <message>
        <source>Excel for EDI (ATK)</source>
        <translation>Excel for EDI (ATK)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>The book could not be deleted. </source>
        <translation>The book could not be deleted. </translation>
    </message>
</context>
<context>
    <name>CameraView</name>
    <message>
        <source>Put %1 on white paper in good light, fill the frame and take the picture.</source>
        <translation>Put %1 on white paper in good light, fill the frame and take the picture.</translation>
    </message>
    <message>
        <source>Take the picture</source>
        <translation>Take the picture</translation>
    </message>
</context>
<context>
    <name>CancelCouponDialog</name>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source> came by bank: it stays the customer&apos;s credit until the refund is recorded.</source>
        <translation> came by bank: it stays the customer&apos;s credit until the refund is recorded.</translation>
    </message>
    <message>
        <source> goes back to the customer now (</source>
        <translation> goes back to the customer now (</translation>
    </message>
    <message>
        <source>Nothing was paid: no money goes back.</source>
        <translation>Nothing was paid: no money goes back.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Coupon no.</source>
        <translation>Coupon no.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Cashier</translation>
    </message>
    <message>
        <source>This receipt is from another day: it can no longer be cancelled. Take the goods back with a return, which gets its own return coupon.</source>
        <translation>This receipt is from another day: it can no longer be cancelled. Take the goods back with a return, which gets its own return coupon.</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>What happens</translation>
    </message>
    <message>
        <source>ATK receives a cancellation coupon that refers to coupon no. </source>
        <translation>ATK receives a cancellation coupon that refers to coupon no. </translation>
    </message>
    <message>
        <source>The goods go back on the shelf.</source>
        <translation>The goods go back on the shelf.</translation>
    </message>
    <message>
        <source>The invoice&apos;s journal entry is removed; the payments by bank stay in the books.</source>
        <translation>The invoice&apos;s journal entry is removed; the payments by bank stay in the books.</translation>
    </message>
    <message>
        <source>The receipt&apos;s journal entries and its payment are removed from the books.</source>
        <translation>The receipt&apos;s journal entries and its payment are removed from the books.</translation>
    </message>
    <message>
        <source>The original receipt stays, marked as cancelled, with the reason and who cancelled it.</source>
        <translation>The original receipt stays, marked as cancelled, with the reason and who cancelled it.</translation>
    </message>
    <message>
        <source>Reason (recorded)</source>
        <translation>Reason (recorded)</translation>
    </message>
    <message>
        <source>Note (optional)</source>
        <translation>Note (optional)</translation>
    </message>
    <message>
        <source>Describe the reason</source>
        <translation>Describe the reason</translation>
    </message>
    <message>
        <source>Recorded as cancelled by </source>
        <translation>Recorded as cancelled by </translation>
    </message>
    <message>
        <source>Return items</source>
        <translation>Return items</translation>
    </message>
    <message>
        <source>Cancel coupon</source>
        <translation>Cancel coupon</translation>
    </message>
    <message>
        <source>Cancel invoice</source>
        <translation>Cancel invoice</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancel the fiscal coupon</source>
        <translation>Cancel the fiscal coupon</translation>
    </message>
</context>
<context>
    <name>CancelReason</name>
    <message>
        <source>Wrong item or quantity</source>
        <translation>Wrong item or quantity</translation>
    </message>
    <message>
        <source>Wrong price</source>
        <translation>Wrong price</translation>
    </message>
    <message>
        <source>Customer gave up or did not pay</source>
        <translation>Customer gave up or did not pay</translation>
    </message>
    <message>
        <source>Duplicate receipt</source>
        <translation>Duplicate receipt</translation>
    </message>
    <message>
        <source>Test receipt</source>
        <translation>Test receipt</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>CaptureScreen</name>
    <message>
        <source>Photograph for Merivane</source>
        <translation>Photograph for Merivane</translation>
    </message>
    <message>
        <source>the signature</source>
        <translation>the signature</translation>
    </message>
    <message>
        <source>the stamp and the signature</source>
        <translation>the stamp and the signature</translation>
    </message>
    <message>
        <source>the stamp</source>
        <translation>the stamp</translation>
    </message>
    <message>
        <source>Put %1 on white paper in good light, fill the frame and take the picture.</source>
        <translation>Put %1 on white paper in good light, fill the frame and take the picture.</translation>
    </message>
    <message>
        <source>Take the picture</source>
        <translation>Take the picture</translation>
    </message>
    <message>
        <source>Send to the computer</source>
        <translation>Send to the computer</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Choose another</translation>
    </message>
    <message>
        <source>Sent. You can close this page; nothing was kept on this phone.</source>
        <translation>Sent. You can close this page; nothing was kept on this phone.</translation>
    </message>
    <message>
        <source>This code has expired. Start again from the computer.</source>
        <translation>This code has expired. Start again from the computer.</translation>
    </message>
    <message>
        <source>Could not send: %1</source>
        <translation>Could not send: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>The service is not connected.</source>
        <translation>The service is not connected.</translation>
    </message>
</context>
<context>
    <name>CardTables</name>
    <message>
        <source>Account card</source>
        <translation>Account card</translation>
    </message>
    <message>
        <source>Customer financial card</source>
        <translation>Customer financial card</translation>
    </message>
    <message>
        <source>Supplier financial card</source>
        <translation>Supplier financial card</translation>
    </message>
    <message>
        <source>Partner card</source>
        <translation>Partner card</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>General ledger</translation>
    </message>
    <message>
        <source>Item card</source>
        <translation>Item card</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>On hand</source>
        <translation>On hand</translation>
    </message>
    <message>
        <source>Batch (lot)</source>
        <translation>Batch (lot)</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Margin per item</source>
        <translation>Margin per item</translation>
    </message>
    <message>
        <source>Cost is the period&apos;s weighted purchase price, else the item&apos;s last purchase price; returns are taken off.</source>
        <translation>Cost is the period&apos;s weighted purchase price, else the item&apos;s last purchase price; returns are taken off.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Sold</translation>
    </message>
    <message>
        <source>Avg. price</source>
        <translation>Avg. price</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Revenue</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Unit cost</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Margin %</translation>
    </message>
    <message>
        <source>Detailed sales</source>
        <translation>Detailed sales</translation>
    </message>
    <message>
        <source>Detailed purchases</source>
        <translation>Detailed purchases</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Stock shortages</source>
        <translation>Stock shortages</translation>
    </message>
    <message>
        <source>Items that track stock and sit at or below zero after the period&apos;s sales.</source>
        <translation>Items that track stock and sit at or below zero after the period&apos;s sales.</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>Bought</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Missing</translation>
    </message>
</context>
<context>
    <name>CardsScreen</name>
    <message>
        <source>General ledger</source>
        <translation>General ledger</translation>
    </message>
    <message>
        <source>Account card</source>
        <translation>Account card</translation>
    </message>
    <message>
        <source>Partner card</source>
        <translation>Partner card</translation>
    </message>
    <message>
        <source>Item card</source>
        <translation>Item card</translation>
    </message>
    <message>
        <source>Margin per item</source>
        <translation>Margin per item</translation>
    </message>
    <message>
        <source>Detailed sales</source>
        <translation>Detailed sales</translation>
    </message>
    <message>
        <source>Detailed purchases</source>
        <translation>Detailed purchases</translation>
    </message>
    <message>
        <source>Stock shortages</source>
        <translation>Stock shortages</translation>
    </message>
    <message>
        <source>No movement in this period.</source>
        <translation>No movement in this period.</translation>
    </message>
    <message>
        <source>Cards and detailed reports</source>
        <translation>Cards and detailed reports</translation>
    </message>
    <message>
        <source>Every movement of an account, a partner or an item; margins and line-level sales and purchases. The same rows go to CSV, Excel and PDF.</source>
        <translation>Every movement of an account, a partner or an item; margins and line-level sales and purchases. The same rows go to CSV, Excel and PDF.</translation>
    </message>
    <message>
        <source>Choose dates</source>
        <translation>Choose dates</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>This quarter</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Last year</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Choose an account</source>
        <translation>Choose an account</translation>
    </message>
    <message>
        <source>Choose a customer or supplier</source>
        <translation>Choose a customer or supplier</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Choose an item</source>
        <translation>Choose an item</translation>
    </message>
    <message>
        <source>Every tracked item is covered: nothing sold beyond what the shelf held.</source>
        <translation>Every tracked item is covered: nothing sold beyond what the shelf held.</translation>
    </message>
    <message>
        <source>Merivane · generated </source>
        <translation>Merivane · generated </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
</context>
<context>
    <name>CashBook</name>
    <message>
        <source>Receipt</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Refund</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Withdrawal</source>
        <translation>Withdrawal</translation>
    </message>
    <message>
        <source>Cash book</source>
        <translation>Cash book</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Paid via</translation>
    </message>
    <message>
        <source>Cashier</source>
        <translation>Cashier</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>CashiersDialog</name>
    <message>
        <source>Cashiers</source>
        <translation>Cashiers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Add cashier</source>
        <translation>Add cashier</translation>
    </message>
    <message>
        <source>Add the cashiers who work the till. Each signs in with their own PIN and every sale carries their name.</source>
        <translation>Add the cashiers who work the till. Each signs in with their own PIN and every sale carries their name.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>From payroll</source>
        <translation>From payroll</translation>
    </message>
    <message>
        <source>Pick the employee</source>
        <translation>Pick the employee</translation>
    </message>
    <message>
        <source>or type a name</source>
        <translation>or type a name</translation>
    </message>
    <message>
        <source>No employees yet. Add them under HR, or type a name here.</source>
        <translation>No employees yet. Add them under HR, or type a name here.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>New PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>4 digits</source>
        <translation>4 digits</translation>
    </message>
    <message>
        <source>The PIN has 4 digits.</source>
        <translation>The PIN has 4 digits.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>CertificatePicker</name>
    <message>
        <source>ARBK certificate</source>
        <translation>ARBK certificate</translation>
    </message>
    <message>
        <source>PDF or photo, up to 10 MB. Optional.</source>
        <translation>PDF or photo, up to 10 MB. Optional.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choose file</translation>
    </message>
</context>
<context>
    <name>ChangeSetCommitter</name>
    <message>
        <source>Nothing was stored. You can do it again: nothing is stored twice.</source>
        <translation>Nothing was stored. You can do it again: nothing is stored twice.</translation>
    </message>
</context>
<context>
    <name>ChatHistory</name>
    <message>
        <source>New chat</source>
        <translation>New chat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
</context>
<context>
    <name>ClientAccessDialog</name>
    <message>
        <source>Client access</source>
        <translation>Client access</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>The owner of %1 signs in at the same page with this email and sees only their own business: invoices, purchases, bank, payroll, deadlines.</source>
        <translation>The owner of %1 signs in at the same page with this email and sees only their own business: invoices, purchases, bank, payroll, deadlines.</translation>
    </message>
    <message>
        <source>Owner&apos;s email</source>
        <translation>Owner&apos;s email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Remove access</source>
        <translation>Remove access</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Access created</source>
        <translation>Access created</translation>
    </message>
    <message>
        <source>Give the owner this email and password. The password is shown only now.</source>
        <translation>Give the owner this email and password. The password is shown only now.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Access active: %1</source>
        <translation>Access active: %1</translation>
    </message>
    <message>
        <source>The owner has no login yet.</source>
        <translation>The owner has no login yet.</translation>
    </message>
    <message>
        <source>leave blank to keep it</source>
        <translation>leave blank to keep it</translation>
    </message>
    <message>
        <source>Saved. Give the owner the email and the password.</source>
        <translation>Saved. Give the owner the email and the password.</translation>
    </message>
</context>
<context>
    <name>ClientCards</name>
    <message>
        <source>Enter opens the client, Ctrl+Enter its closing sheet.</source>
        <translation>Enter opens the client, Ctrl+Enter its closing sheet.</translation>
    </message>
    <message>
        <source>%1/%2 steps</source>
        <translation>%1/%2 steps</translation>
    </message>
    <message>
        <source>My business</source>
        <translation>My business</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Search clients…</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>New client</translation>
    </message>
    <message>
        <source>No client matches.</source>
        <translation>No client matches.</translation>
    </message>
    <message>
        <source>Clients · %1</source>
        <translation>Clients · %1</translation>
    </message>
</context>
<context>
    <name>ClientFrame</name>
    <message>
        <source>Active company</source>
        <translation>Active company</translation>
    </message>
    <message>
        <source>All companies</source>
        <translation>All companies</translation>
    </message>
    <message>
        <source>Search the menu…</source>
        <translation>Search the menu…</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>No company yet</source>
        <translation>No company yet</translation>
    </message>
    <message>
        <source>Add the first company you keep the books for.</source>
        <translation>Add the first company you keep the books for.</translation>
    </message>
</context>
<context>
    <name>ClientHeader</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>New declaration</translation>
    </message>
    <message>
        <source>Open ATK (EDI)</source>
        <translation>Open ATK (EDI)</translation>
    </message>
    <message>
        <source>Client access</source>
        <translation>Client access</translation>
    </message>
    <message>
        <source>Enter as the business</source>
        <translation>Enter as the business</translation>
    </message>
    <message>
        <source>Field agents</source>
        <translation>Field agents</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>New invoice</translation>
    </message>
    <message>
        <source>Pro-forma</source>
        <translation>Pro-forma</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>Invoice design</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archived</translation>
    </message>
</context>
<context>
    <name>ClientMenu</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Subjects</translation>
    </message>
    <message>
        <source>Purchases</source>
        <comment>Blerjet</comment>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Fiscalisation</source>
        <translation>Fiscalisation</translation>
    </message>
    <message>
        <source>Payments &amp; bank</source>
        <translation>Payments &amp; bank</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <source>Human resources</source>
        <translation>Human resources</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Deadlines</source>
        <translation>Deadlines</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Items &amp; stock</source>
        <translation>Items &amp; stock</translation>
    </message>
    <message>
        <source>Price lists</source>
        <translation>Price lists</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Customers &amp; suppliers</translation>
    </message>
    <message>
        <source>Purchases</source>
        <comment>Blerje malli</comment>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Sales invoices</translation>
    </message>
    <message>
        <source>Open the till</source>
        <translation>Open the till</translation>
    </message>
    <message>
        <source>Open the venue</source>
        <translation>Open the venue</translation>
    </message>
    <message>
        <source>Open the agent app</source>
        <translation>Open the agent app</translation>
    </message>
    <message>
        <source>Open the clinic</source>
        <translation>Open the clinic</translation>
    </message>
    <message>
        <source>Bank &amp; cash</source>
        <translation>Bank &amp; cash</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Ledger</translation>
    </message>
    <message>
        <source>Accounting operations</source>
        <translation>Accounting operations</translation>
    </message>
    <message>
        <source>Account mapping</source>
        <translation>Account mapping</translation>
    </message>
    <message>
        <source>Account card</source>
        <translation>Account card</translation>
    </message>
    <message>
        <source>Financial statements</source>
        <translation>Financial statements</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Audit log</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Fixed assets</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>ATK books</source>
        <translation>ATK books</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Declarations</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Client menu</source>
        <translation>Client menu</translation>
    </message>
</context>
<context>
    <name>ClientPageScreen</name>
    <message>
        <source>Mark as submitted</source>
        <translation>Mark as submitted</translation>
    </message>
    <message>
        <source>Back to draft</source>
        <translation>Back to draft</translation>
    </message>
    <message>
        <source>No employees on file</source>
        <translation>No employees on file</translation>
    </message>
    <message>
        <source>No rent contract</source>
        <translation>No rent contract</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Submitted</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Sales book</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Purchase book</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>no VAT</source>
        <translation>no VAT</translation>
    </message>
    <message>
        <source>Declaration presets (WM, WR)</source>
        <translation>Declaration presets (WM, WR)</translation>
    </message>
    <message>
        <source>Zero declarations, voluntary contributions, the employee list for WM.</source>
        <translation>Zero declarations, voluntary contributions, the employee list for WM.</translation>
    </message>
    <message>
        <source>Declaration history</source>
        <translation>Declaration history</translation>
    </message>
    <message>
        <source>Search declarations…</source>
        <translation>Search declarations…</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>All types</translation>
    </message>
    <message>
        <source>No declarations for this client yet.</source>
        <translation>No declarations for this client yet.</translation>
    </message>
    <message>
        <source>WM setup</source>
        <translation>WM setup</translation>
    </message>
    <message>
        <source>WR setup</source>
        <translation>WR setup</translation>
    </message>
    <message>
        <source>Register employees from Excel (name, personal no., gross pay)</source>
        <translation>Register employees from Excel (name, personal no., gross pay)</translation>
    </message>
    <message>
        <source>Add a rent contract</source>
        <translation>Add a rent contract</translation>
    </message>
    <message>
        <source>Preset boxes</source>
        <translation>Preset boxes</translation>
    </message>
    <message>
        <source>Declare with zero</source>
        <translation>Declare with zero</translation>
    </message>
    <message>
        <source>Declare wages with zero</source>
        <translation>Declare wages with zero</translation>
    </message>
    <message>
        <source>Voluntary contribution / other</source>
        <translation>Voluntary contribution / other</translation>
    </message>
    <message>
        <source>Declare WR with zero</source>
        <translation>Declare WR with zero</translation>
    </message>
    <message>
        <source>Issued invoices</source>
        <translation>Issued invoices</translation>
    </message>
    <message>
        <source>Produce book</source>
        <translation>Produce book</translation>
    </message>
    <message>
        <source>Books produced</source>
        <translation>Books produced</translation>
    </message>
    <message>
        <source>No books for this client yet.</source>
        <translation>No books for this client yet.</translation>
    </message>
    <message numerus="yes">
        <source>%n employees on file</source>
        <translation>
            <numerusform>%n employee on file</numerusform>
            <numerusform>%n employees on file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rent contracts</source>
        <translation>
            <numerusform>%n rent contract</numerusform>
            <numerusform>%n rent contracts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClientScopedPage</name>
    <message>
        <source>For which client?</source>
        <translation>For which client?</translation>
    </message>
    <message>
        <source>Type the name or the NUI. Enter opens the first one.</source>
        <translation>Type the name or the NUI. Enter opens the first one.</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Search clients…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>ClientSearch</name>
    <message>
        <source>Search clients…</source>
        <translation>Search clients…</translation>
    </message>
    <message>
        <source>No client matches</source>
        <translation>No client matches</translation>
    </message>
    <message>
        <source>Working on </source>
        <translation>Working on </translation>
    </message>
    <message>
        <source>What you change now is saved to this client&apos;s books. Continue?</source>
        <translation>What you change now is saved to this client&apos;s books. Continue?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>ClientSettingsScreen</name>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>The menu follows the modules.</source>
        <translation>The menu follows the modules.</translation>
    </message>
    <message>
        <source>Allow selling without stock</source>
        <translation>Allow selling without stock</translation>
    </message>
    <message>
        <source>Off, a sale stops at what the purchase book put on the shelf: the till, the agent and the invoice refuse the line. Switch it on only when goods arrive before their invoices.</source>
        <translation>Off, a sale stops at what the purchase book put on the shelf: the till, the agent and the invoice refuse the line. Switch it on only when goods arrive before their invoices.</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Invite an accountant</source>
        <translation>Invite an accountant</translation>
    </message>
    <message>
        <source>Accountants</source>
        <translation>Accountants</translation>
    </message>
    <message>
        <source>The accountant gets an email and, once accepted, works inside this company as in their own.</source>
        <translation>The accountant gets an email and, once accepted, works inside this company as in their own.</translation>
    </message>
    <message>
        <source>This client&apos;s profile, logo, stamp and signature, for the invoices it issues.</source>
        <translation>This client&apos;s profile, logo, stamp and signature, for the invoices it issues.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Stamp &amp; signature</source>
        <translation>Stamp &amp; signature</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Remove access</source>
        <translation>Remove access</translation>
    </message>
    <message>
        <source>No one has been invited yet.</source>
        <translation>No one has been invited yet.</translation>
    </message>
    <message>
        <source>Access removed</source>
        <translation>Access removed</translation>
    </message>
</context>
<context>
    <name>ClientTraitPills</name>
    <message>
        <source>SEF till</source>
        <translation>SEF till</translation>
    </message>
    <message>
        <source>SEF only</source>
        <translation>SEF only</translation>
    </message>
    <message>
        <source>Sales come from the fiscal till; no hand-written invoices.</source>
        <translation>Sales come from the fiscal till; no hand-written invoices.</translation>
    </message>
    <message>
        <source>Pharmacy</source>
        <translation>Pharmacy</translation>
    </message>
    <message>
        <source>Weapons (licensed)</source>
        <translation>Weapons (licensed)</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>No VAT</source>
        <translation>No VAT</translation>
    </message>
    <message numerus="yes">
        <source>%n staff</source>
        <translation>
            <numerusform>%n staff</numerusform>
            <numerusform>%n staff</numerusform>
        </translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Nothing yet</translation>
    </message>
</context>
<context>
    <name>ClosingSheet</name>
    <message>
        <source>Period %1 · %2</source>
        <translation>Period %1 · %2</translation>
    </message>
    <message>
        <source>ATK books produced</source>
        <translation>ATK books produced</translation>
    </message>
    <message>
        <source>VAT return (TV) prepared</source>
        <translation>VAT return (TV) prepared</translation>
    </message>
    <message>
        <source>Payroll and contributions (WM)</source>
        <translation>Payroll and contributions (WM)</translation>
    </message>
    <message>
        <source>Declarations submitted to ATK</source>
        <translation>Declarations submitted to ATK</translation>
    </message>
    <message>
        <source>Column on the board</source>
        <translation>Column on the board</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Open the client</source>
        <translation>Open the client</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>not needed</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>ColumnFiltersRow</name>
    <message>
        <source>Invoice no.</source>
        <translation>Invoice no.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Entered by</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CompaniesHomeScreen</name>
    <message>
        <source>Registered for VAT</source>
        <translation>Registered for VAT</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Exempt / 0 %</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>Invited</translation>
    </message>
    <message>
        <source>Step one: your company</source>
        <translation>Step one: your company</translation>
    </message>
    <message>
        <source>Everything in Merivane starts with a company. Applying takes two minutes.</source>
        <translation>Everything in Merivane starts with a company. Applying takes two minutes.</translation>
    </message>
    <message>
        <source>Apply with your NUI</source>
        <translation>Apply with your NUI</translation>
    </message>
    <message>
        <source>Name from ARBK, the units and what they do.</source>
        <translation>Name from ARBK, the units and what they do.</translation>
    </message>
    <message>
        <source>We check it</source>
        <translation>We check it</translation>
    </message>
    <message>
        <source>Usually the same day; we e-mail you.</source>
        <translation>Usually the same day; we e-mail you.</translation>
    </message>
    <message>
        <source>You start work</source>
        <translation>You start work</translation>
    </message>
    <message>
        <source>Apply for a company</source>
        <translation>Apply for a company</translation>
    </message>
    <message>
        <source>Office board</source>
        <translation>Office board</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>New client</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>Open the company and get to work.</source>
        <translation>Open the company and get to work.</translation>
    </message>
    <message numerus="yes">
        <source>%n companies · open one to work in it</source>
        <translation>
            <numerusform>%n company · open it to work in it</numerusform>
            <numerusform>%n companies · open one to work in it</numerusform>
        </translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Search clients…</translation>
    </message>
    <message>
        <source>Every company has its own menu, by the modules it uses. To add another, apply and Merivane opens it after a check.</source>
        <translation>Every company has its own menu, by the modules it uses. To add another, apply and Merivane opens it after a check.</translation>
    </message>
    <message>
        <source>No client matches.</source>
        <translation>No client matches.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>My business</source>
        <translation>My business</translation>
    </message>
    <message>
        <source>Is %1 your own business, or a client?</source>
        <translation>Is %1 your own business, or a client?</translation>
    </message>
    <message>
        <source>Your own business is not set up yet. Send an application for your own business; it is created once approved.</source>
        <translation>Your own business is not set up yet. Send an application for your own business; it is created once approved.</translation>
    </message>
    <message>
        <source>Is “%1” your own business?</source>
        <translation>Is “%1” your own business?</translation>
    </message>
    <message>
        <source>The office keeps its own books under “My business”. If %1 is a client, it stays among the clients.</source>
        <translation>The office keeps its own books under “My business”. If %1 is a client, it stays among the clients.</translation>
    </message>
    <message>
        <source>Yes, it is mine</source>
        <translation>Yes, it is mine</translation>
    </message>
    <message>
        <source>No, it is a client</source>
        <translation>No, it is a client</translation>
    </message>
</context>
<context>
    <name>CompaniesScreen</name>
    <message numerus="yes">
        <source>%n open</source>
        <translation>
            <numerusform>%n open</numerusform>
            <numerusform>%n open</numerusform>
        </translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archived</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Open the client</source>
        <translation>Open the client</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Client directory and balances</source>
        <translation>Client directory and balances</translation>
    </message>
    <message>
        <source>Import clients</source>
        <translation>Import clients</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>New client</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Search clients…</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Legal form</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>No company yet</source>
        <translation>No company yet</translation>
    </message>
    <message>
        <source>Add the first company you keep the books for.</source>
        <translation>Add the first company you keep the books for.</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Business</translation>
    </message>
    <message>
        <source>Unique number</source>
        <translation>Unique number</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>Open invoices</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Restore to active</source>
        <translation>Restore to active</translation>
    </message>
    <message>
        <source>Archive client</source>
        <translation>Archive client</translation>
    </message>
    <message>
        <source>Delete client</source>
        <translation>Delete client</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>Everything filed under this client goes with it: invoices, journal, bank, employees, fiscal coupons. This cannot be undone. To keep the books but hide the client, archive it instead.</source>
        <translation>Everything filed under this client goes with it: invoices, journal, bank, employees, fiscal coupons. This cannot be undone. To keep the books but hide the client, archive it instead.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 deleted.</translation>
    </message>
</context>
<context>
    <name>CompanyDirectory</name>
    <message numerus="yes">
        <source>%n businesses</source>
        <translation>
            <numerusform>%n business</numerusform>
            <numerusform>%n businesses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompanyEditorScreen</name>
    <message>
        <source>Pharmacy</source>
        <translation>Pharmacy</translation>
    </message>
    <message>
        <source>Weapons (licensed)</source>
        <translation>Weapons (licensed)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Real income · 10 % on profit (QL/CD)</source>
        <translation>Real income · 10 % on profit (QL/CD)</translation>
    </message>
    <message>
        <source>Presumptive · 3 % of turnover, trade (IL/PD)</source>
        <translation>Presumptive · 3 % of turnover, trade (IL/PD)</translation>
    </message>
    <message>
        <source>Presumptive · 9 % of turnover, services (IL/PD)</source>
        <translation>Presumptive · 9 % of turnover, services (IL/PD)</translation>
    </message>
    <message>
        <source>By legal form: presumptive 9 % (B.I.)</source>
        <translation>By legal form: presumptive 9 % (B.I.)</translation>
    </message>
    <message>
        <source>By legal form: real income (company)</source>
        <translation>By legal form: real income (company)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>The menu follows the modules.</source>
        <translation>The menu follows the modules.</translation>
    </message>
    <message>
        <source>Company details</source>
        <translation>Company details</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Fiscal number</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Invoice prefix</source>
        <translation>Invoice prefix</translation>
    </message>
    <message>
        <source>Trade name</source>
        <translation>Trade name</translation>
    </message>
    <message>
        <source>Representative</source>
        <translation>Representative</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Legal form</translation>
    </message>
    <message>
        <source>Line of business</source>
        <translation>Line of business</translation>
    </message>
    <message>
        <source>A pharmacy gets expiry dates and batches on purchases and an alert three months before a medicine expires (expired products must be destroyed, Law 04/L-190, art. 15). A gun shop gets the weapon&apos;s serial number and category on each sale and the buyer&apos;s ID and acquisition permit; every firearm sale is reported to the Police within 5 days (Law 05/L-022, art. 13). A rent-a-car gets the fleet, the rental contract as UA MIPT 11/2023 asks and a fiscal coupon on every return.</source>
        <translation>A pharmacy gets expiry dates and batches on purchases and an alert three months before a medicine expires (expired products must be destroyed, Law 04/L-190, art. 15). A gun shop gets the weapon&apos;s serial number and category on each sale and the buyer&apos;s ID and acquisition permit; every firearm sale is reported to the Police within 5 days (Law 05/L-022, art. 13). A rent-a-car gets the fleet, the rental contract as UA MIPT 11/2023 asks and a fiscal coupon on every return.</translation>
    </message>
    <message>
        <source>Tax regime</source>
        <translation>Tax regime</translation>
    </message>
    <message>
        <source>Real income: CIT 10 % on profit, QL and CD. Presumptive: 3 % (trade) or 9 % (services) of turnover up to 50 000 € a year, IL and PD. A company in VAT or past 30 000 € is on real income; a B.I. may stay presumptive. The voluntary switch to real income is applied for from 1 January to 28 February.</source>
        <translation>Real income: CIT 10 % on profit, QL and CD. Presumptive: 3 % (trade) or 9 % (services) of turnover up to 50 000 € a year, IL and PD. A company in VAT or past 30 000 € is on real income; a B.I. may stay presumptive. The voluntary switch to real income is applied for from 1 January to 28 February.</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>Registered for VAT</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>Invoice design</translation>
    </message>
    <message>
        <source>Invoice footer</source>
        <translation>Invoice footer</translation>
    </message>
    <message>
        <source>Payment terms, a thank-you, legal text. Printed on every invoice.</source>
        <translation>Payment terms, a thank-you, legal text. Printed on every invoice.</translation>
    </message>
    <message>
        <source>Add company</source>
        <translation>Add company</translation>
    </message>
    <message>
        <source>Application sent. The company is created once approved.</source>
        <translation>Application sent. The company is created once approved.</translation>
    </message>
    <message>
        <source>Company saved</source>
        <translation>Company saved</translation>
    </message>
    <message>
        <source>you are not signed in</source>
        <translation>you are not signed in</translation>
    </message>
    <message>
        <source>it was not stored</source>
        <translation>it was not stored</translation>
    </message>
</context>
<context>
    <name>CompanyImportTexts</name>
    <message>
        <source>Import clients from Excel or CSV</source>
        <translation>Import clients from Excel or CSV</translation>
    </message>
    <message>
        <source>One row per business: name, NUI, fiscal number, VAT number, legal form, address, city, email, phone, bank, IBAN. Only the name is required. The first row holds the headers; their order does not matter. A business already on file (same NUI or name) is skipped, so you can run the import again with a longer list.</source>
        <translation>One row per business: name, NUI, fiscal number, VAT number, legal form, address, city, email, phone, bank, IBAN. Only the name is required. The first row holds the headers; their order does not matter. A business already on file (same NUI or name) is skipped, so you can run the import again with a longer list.</translation>
    </message>
    <message numerus="yes">
        <source>%n clients created, </source>
        <translation>
            <numerusform>%n client created, </numerusform>
            <numerusform>%n clients created, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already on file</source>
        <translation>
            <numerusform>%n already on file</numerusform>
            <numerusform>%n already on file</numerusform>
        </translation>
    </message>
    <message>
        <source> already on file were completed with the new numbers.</source>
        <translation> already on file were completed with the new numbers.</translation>
    </message>
</context>
<context>
    <name>CompanyInkPanel</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Stamp &amp; signature</source>
        <translation>Stamp &amp; signature</translation>
    </message>
    <message>
        <source>Printed on the invoices this company issues when the design shows signature lines: the signature on the line, the stamp beside it. Upload a photo, take one with the phone, scan or draw; the paper is removed.</source>
        <translation>Printed on the invoices this company issues when the design shows signature lines: the signature on the line, the stamp beside it. Upload a photo, take one with the phone, scan or draw; the paper is removed.</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>Add the stamp</source>
        <translation>Add the stamp</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Add the signature</source>
        <translation>Add the signature</translation>
    </message>
    <message>
        <source>Both on one sheet?</source>
        <translation>Both on one sheet?</translation>
    </message>
    <message>
        <source>Scan or upload once: the stamp and the signature are separated and cleaned on their own.</source>
        <translation>Scan or upload once: the stamp and the signature are separated and cleaned on their own.</translation>
    </message>
    <message>
        <source>Saved. It prints on the invoices.</source>
        <translation>Saved. It prints on the invoices.</translation>
    </message>
</context>
<context>
    <name>CompanyProfilePanel</name>
    <message>
        <source>Company profile</source>
        <translation>Company profile</translation>
    </message>
    <message>
        <source>The details printed on this company&apos;s invoices.</source>
        <translation>The details printed on this company&apos;s invoices.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Fiscal number</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>printed on every invoice</source>
        <translation>printed on every invoice</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>for correspondence, not printed</source>
        <translation>for correspondence, not printed</translation>
    </message>
    <message>
        <source>printed at the foot of the invoice</source>
        <translation>printed at the foot of the invoice</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>On the invoice</source>
        <translation>On the invoice</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Only the name, NUI and address are printed; email and phone are kept for contact.</source>
        <translation>Only the name, NUI and address are printed; email and phone are kept for contact.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>ComplianceCard</name>
    <message>
        <source>Checks</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>warnings</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>Nothing to flag. The books pass every check in the rule book.</source>
        <translation>Nothing to flag. The books pass every check in the rule book.</translation>
    </message>
    <message>
        <source>Rules from the law, run on every change. Not a model: no cost, no guessing.</source>
        <translation>Rules from the law, run on every change. Not a model: no cost, no guessing.</translation>
    </message>
</context>
<context>
    <name>ComplianceTexts</name>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message>
        <source>Invoice {ref} charges {amount} VAT, but the company is not VAT-registered.</source>
        <translation>Invoice {ref} charges {amount} VAT, but the company is not VAT-registered.</translation>
    </message>
    <message>
        <source>Turnover over the last 12 months is {amount}: above the €30,000 threshold, VAT registration is due within 15 days.</source>
        <translation>Turnover over the last 12 months is {amount}: above the €30,000 threshold, VAT registration is due within 15 days.</translation>
    </message>
    <message>
        <source>Invoice {ref}: the buyer is a business without NUI or fiscal number on file.</source>
        <translation>Invoice {ref}: the buyer is a business without NUI or fiscal number on file.</translation>
    </message>
    <message>
        <source>The company&apos;s NUI, fiscal number or VAT number is missing; invoices must carry them.</source>
        <translation>The company&apos;s NUI, fiscal number or VAT number is missing; invoices must carry them.</translation>
    </message>
    <message>
        <source>Purchase {ref} claims {amount} input VAT from a supplier with no VAT number on file.</source>
        <translation>Purchase {ref} claims {amount} input VAT from a supplier with no VAT number on file.</translation>
    </message>
    <message>
        <source>Purchase {ref} is from abroad with VAT lines; it should be booked with reverse charge.</source>
        <translation>Purchase {ref} is from abroad with VAT lines; it should be booked with reverse charge.</translation>
    </message>
    <message>
        <source>{ref} is paid {amount} gross, below the legal minimum wage.</source>
        <translation>{ref} is paid {amount} gross, below the legal minimum wage.</translation>
    </message>
    <message>
        <source>Payroll for {ref} has not been run; WM is due on the 15th.</source>
        <translation>Payroll for {ref} has not been run; WM is due on the 15th.</translation>
    </message>
    <message>
        <source>Rent to {ref} (a private person) is booked as a plain purchase: {amount} should be withheld for ATK. Use the Rent module.</source>
        <translation>Rent to {ref} (a private person) is booked as a plain purchase: {amount} should be withheld for ATK. Use the Rent module.</translation>
    </message>
    <message>
        <source>Supplier invoice {ref} is booked twice.</source>
        <translation>Supplier invoice {ref} is booked twice.</translation>
    </message>
    <message>
        <source>Gap in sales numbering: {ref} missing.</source>
        <translation>Gap in sales numbering: {ref} missing.</translation>
    </message>
    <message>
        <source>Invoice {ref} is dated in the future.</source>
        <translation>Invoice {ref} is dated in the future.</translation>
    </message>
    <message>
        <source>{ref}: {amount} paid in cash. Payments between businesses above 300 € go through a bank or electronically (Law 08/L-257, art. 6.9); otherwise the expense is not recognised.</source>
        <translation>{ref}: {amount} paid in cash. Payments between businesses above 300 € go through a bank or electronically (Law 08/L-257, art. 6.9); otherwise the expense is not recognised.</translation>
    </message>
    <message>
        <source>Representation expenses in {ref} exceed 1 % of gross income by {amount}; the excess is not deductible.</source>
        <translation>Representation expenses in {ref} exceed 1 % of gross income by {amount}; the excess is not deductible.</translation>
    </message>
    <message>
        <source>Firearm sold, {ref}: report the buyer and the weapon to the Police by that date.</source>
        <translation>Firearm sold, {ref}: report the buyer and the weapon to the Police by that date.</translation>
    </message>
    <message>
        <source>{count} batches are past their expiry date: withdraw them from the shelf and record their destruction.</source>
        <translation>{count} batches are past their expiry date: withdraw them from the shelf and record their destruction.</translation>
    </message>
    <message>
        <source>Gross receipts in {ref} are {amount}: above €50,000 the business keeps full books and files PD, not presumptive IL.</source>
        <translation>Gross receipts in {ref} are {amount}: above €50,000 the business keeps full books and files PD, not presumptive IL.</translation>
    </message>
    <message>
        <source>Services from abroad, {ref}: withhold {amount} (5 %) at source if the work was done in Kosovo, due by the 15th.</source>
        <translation>Services from abroad, {ref}: withhold {amount} (5 %) at source if the work was done in Kosovo, due by the 15th.</translation>
    </message>
    <message>
        <source>Contract {ref} is past its agreed return and the car is still out (UA MIPT 11/2023, art. 4).</source>
        <translation>Contract {ref} is past its agreed return and the car is still out (UA MIPT 11/2023, art. 4).</translation>
    </message>
    <message>
        <source>{ref} is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental.</source>
        <translation>{ref} is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental.</translation>
    </message>
    <message>
        <source>{ref}: an ATK instalment is past due and unpaid. Interest comes back and ATK may block the accounts (art. 24.6).</source>
        <translation>{ref}: an ATK instalment is past due and unpaid. Interest comes back and ATK may block the accounts (art. 24.6).</translation>
    </message>
    <message>
        <source>A {ref} in VAT or past 30 000 € files on real income (QL/CD), not presumptive. Change the tax regime in the client&apos;s details.</source>
        <translation>A {ref} in VAT or past 30 000 € files on real income (QL/CD), not presumptive. Change the tax regime in the client&apos;s details.</translation>
    </message>
    <message numerus="yes">
        <source>%n assets have months of depreciation not yet posted.</source>
        <translation>
            <numerusform>%n asset has months of depreciation not yet posted.</numerusform>
            <numerusform>%n assets have months of depreciation not yet posted.</numerusform>
        </translation>
    </message>
    <message>
        <source>Journal entry %1 is off by %2.</source>
        <translation>Journal entry %1 is off by %2.</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Delete “%1”?</translation>
    </message>
    <message>
        <source>A deletion cannot be undone.</source>
        <translation>A deletion cannot be undone.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ContractsList</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>/day</source>
        <translation>/day</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source> km driven</source>
        <translation> km driven</translation>
    </message>
    <message>
        <source> km over the limit</source>
        <translation> km over the limit</translation>
    </message>
    <message>
        <source>Hand over the car</source>
        <translation>Hand over the car</translation>
    </message>
    <message>
        <source>Return the car</source>
        <translation>Return the car</translation>
    </message>
    <message>
        <source>Contract (PDF)</source>
        <translation>Contract (PDF)</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cancel the contract</source>
        <translation>Cancel the contract</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>New reservation</source>
        <translation>New reservation</translation>
    </message>
    <message>
        <source>No contracts yet</source>
        <translation>No contracts yet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
</context>
<context>
    <name>CustomersPage</name>
    <message>
        <source>Personal number</source>
        <translation>Personal number</translation>
    </message>
    <message>
        <source>Driver&apos;s licence no.</source>
        <translation>Driver&apos;s licence no.</translation>
    </message>
    <message numerus="yes">
        <source>%n rentals</source>
        <translation>
            <numerusform>%n rental</numerusform>
            <numerusform>%n rentals</numerusform>
        </translation>
    </message>
    <message>
        <source>Last </source>
        <translation>Last </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No customers yet</source>
        <translation>No customers yet</translation>
    </message>
</context>
<context>
    <name>DashboardScreen</name>
    <message>
        <source>Due today</source>
        <translation>Due today</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n day left</numerusform>
            <numerusform>%n days left</numerusform>
        </translation>
    </message>
    <message>
        <source>no last month to compare</source>
        <translation>no last month to compare</translation>
    </message>
    <message>
        <source>Add company</source>
        <translation>Add company</translation>
    </message>
    <message>
        <source>No company yet</source>
        <translation>No company yet</translation>
    </message>
    <message>
        <source>Add the first company you keep the books for.</source>
        <translation>Add the first company you keep the books for.</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>warnings</translation>
    </message>
    <message>
        <source>Open the check</source>
        <translation>Open the check</translation>
    </message>
    <message>
        <source>The book check found nothing</source>
        <translation>The book check found nothing</translation>
    </message>
    <message>
        <source>VAT due</source>
        <translation>VAT due</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message numerus="yes">
        <source>%n fiscal coupons today</source>
        <translation>
            <numerusform>%n fiscal coupon today</numerusform>
            <numerusform>%n fiscal coupons today</numerusform>
        </translation>
    </message>
    <message>
        <source> · last at </source>
        <translation> · last at </translation>
    </message>
    <message>
        <source>No fiscal coupon today</source>
        <translation>No fiscal coupon today</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>Quick actions</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>New invoice</translation>
    </message>
    <message>
        <source>New purchase</source>
        <translation>New purchase</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>New item</translation>
    </message>
    <message>
        <source>Bank transaction</source>
        <translation>Bank transaction</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>New customer</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Revenue</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Sales invoices</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message numerus="yes">
        <source>%n overdue</source>
        <translation>
            <numerusform>%n overdue</numerusform>
            <numerusform>%n overdue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sales invoices</source>
        <translation>
            <numerusform>%n sales invoice</numerusform>
            <numerusform>%n sales invoices</numerusform>
        </translation>
    </message>
    <message>
        <source>Open receivables</source>
        <translation>Open receivables</translation>
    </message>
    <message>
        <source>Open payables</source>
        <translation>Open payables</translation>
    </message>
    <message>
        <source>Revenue vs expenses</source>
        <translation>Revenue vs expenses</translation>
    </message>
    <message>
        <source>Last six months, from the books</source>
        <translation>Last six months, from the books</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>See the stock</source>
        <translation>See the stock</translation>
    </message>
    <message>
        <source>Stock value</source>
        <translation>Stock value</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items out of stock</source>
        <translation>
            <numerusform>%n item out of stock</numerusform>
            <numerusform>%n items out of stock</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n invoices this month</source>
        <translation>
            <numerusform>%n invoice this month</numerusform>
            <numerusform>%n invoices this month</numerusform>
        </translation>
    </message>
    <message>
        <source>View all</source>
        <translation>View all</translation>
    </message>
    <message>
        <source>Recent invoices</source>
        <translation>Recent invoices</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>No invoices yet</translation>
    </message>
    <message>
        <source>Create the first invoice for this company.</source>
        <translation>Create the first invoice for this company.</translation>
    </message>
    <message>
        <source>Upcoming deadlines</source>
        <translation>Upcoming deadlines</translation>
    </message>
    <message>
        <source>%1 % vs last month</source>
        <translation>%1 % vs last month</translation>
    </message>
    <message numerus="yes">
        <source>The book check found %n problems</source>
        <translation>
            <numerusform>The book check found %n problem</numerusform>
            <numerusform>The book check found %n problems</numerusform>
        </translation>
    </message>
    <message>
        <source>VAT return for %1: submitted</source>
        <translation>VAT return for %1: submitted</translation>
    </message>
    <message>
        <source>VAT return for %1: not yet</source>
        <translation>VAT return for %1: not yet</translation>
    </message>
    <message>
        <source>Velmorin · %1 SEF till</source>
        <translation>Velmorin · %1 SEF till</translation>
    </message>
</context>
<context>
    <name>DateRangePicker</name>
    <message>
        <source>Choose a period</source>
        <translation>Choose a period</translation>
    </message>
    <message>
        <source>Choose the first day</source>
        <translation>Choose the first day</translation>
    </message>
    <message>
        <source>Choose the last day</source>
        <translation>Choose the last day</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>DeadlineBell</name>
    <message>
        <source>No deadline in the next days</source>
        <translation>No deadline in the next days</translation>
    </message>
    <message numerus="yes">
        <source>%n deadlines in the next 5 days</source>
        <translation>
            <numerusform>%n deadline in the next 5 days</numerusform>
            <numerusform>%n deadlines in the next 5 days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeadlineTitles</name>
    <message>
        <source>Down payment %1 % · agreement with ATK</source>
        <translation>Down payment %1 % · agreement with ATK</translation>
    </message>
    <message>
        <source>Instalment %1/%2 · agreement with ATK</source>
        <translation>Instalment %1/%2 · agreement with ATK</translation>
    </message>
    <message>
        <source>VAT return and books (EDI)</source>
        <translation>VAT return and books (EDI)</translation>
    </message>
    <message>
        <source>Wage tax and contributions (WM/CM)</source>
        <translation>Wage tax and contributions (WM/CM)</translation>
    </message>
    <message>
        <source>Tax withheld on rent (WR)</source>
        <translation>Tax withheld on rent (WR)</translation>
    </message>
    <message>
        <source>Profit tax advance (QL)</source>
        <translation>Profit tax advance (QL)</translation>
    </message>
    <message>
        <source>Income tax advance (IL)</source>
        <translation>Income tax advance (IL)</translation>
    </message>
    <message>
        <source>Annual profit tax return (CD) and financial statements</source>
        <translation>Annual profit tax return (CD) and financial statements</translation>
    </message>
    <message>
        <source>Annual income tax return (PD)</source>
        <translation>Annual income tax return (PD)</translation>
    </message>
</context>
<context>
    <name>DeadlinesScreen</name>
    <message>
        <source>The tick was not saved: </source>
        <translation>The tick was not saved: </translation>
    </message>
    <message>
        <source>Deadlines</source>
        <translation>Deadlines</translation>
    </message>
    <message>
        <source>What </source>
        <translation>What </translation>
    </message>
    <message>
        <source> owes ATK and when.</source>
        <translation> owes ATK and when.</translation>
    </message>
    <message>
        <source>VAT by the 20th, payroll and rent withholding by the 15th, quarterly advances by the 15th after the quarter, the annual return by 31 March. A date on a weekend moves to Monday. Ticks are kept on this device.</source>
        <translation>VAT by the 20th, payroll and rent withholding by the 15th, quarterly advances by the 15th after the quarter, the annual return by 31 March. A date on a weekend moves to Monday. Ticks are kept on this device.</translation>
    </message>
    <message>
        <source>Nothing is due this month for this client.</source>
        <translation>Nothing is due this month for this client.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
</context>
<context>
    <name>DeclarationsScreen</name>
    <message>
        <source>Submitted</source>
        <translation>Submitted</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>Mark as submitted</source>
        <translation>Mark as submitted</translation>
    </message>
    <message>
        <source>Back to draft</source>
        <translation>Back to draft</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>New declaration</translation>
    </message>
    <message>
        <source>Declarations</source>
        <translation>Declarations</translation>
    </message>
    <message>
        <source>Tax forms (ATK)</source>
        <translation>Tax forms (ATK)</translation>
    </message>
    <message>
        <source>No declarations for the office&apos;s clients yet.</source>
        <translation>No declarations for the office&apos;s clients yet.</translation>
    </message>
    <message>
        <source>The tax forms you prepare are listed here, by client, type and period.</source>
        <translation>The tax forms you prepare are listed here, by client, type and period.</translation>
    </message>
    <message>
        <source>Search declarations…</source>
        <translation>Search declarations…</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message numerus="yes">
        <source>%n declarations</source>
        <translation>
            <numerusform>%n declaration</numerusform>
            <numerusform>%n declarations</numerusform>
        </translation>
    </message>
    <message>
        <source>The change was not saved: </source>
        <translation>The change was not saved: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DocTypeBlocks</name>
    <message>
        <source>Document type</source>
        <translation>Document type</translation>
    </message>
    <message>
        <source>Import and customs</source>
        <translation>Import and customs</translation>
    </message>
    <message>
        <source>Line prices are the supplier&apos;s; the landed cost is spread over them when saved.</source>
        <translation>Line prices are the supplier&apos;s; the landed cost is spread over them when saved.</translation>
    </message>
    <message>
        <source>DUD no.</source>
        <translation>DUD no.</translation>
    </message>
    <message>
        <source>DUD date</source>
        <translation>DUD date</translation>
    </message>
    <message>
        <source>Supplier invoice date</source>
        <translation>Supplier invoice date</translation>
    </message>
    <message>
        <source>Rate (EUR)</source>
        <translation>Rate (EUR)</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Customs surcharge</source>
        <translation>Customs surcharge</translation>
    </message>
    <message>
        <source>Duty %</source>
        <translation>Duty %</translation>
    </message>
    <message>
        <source>Duty (amount)</source>
        <translation>Duty (amount)</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>Excise</translation>
    </message>
    <message>
        <source>Costs after customs</source>
        <translation>Costs after customs</translation>
    </message>
    <message>
        <source>Supplier value</source>
        <translation>Supplier value</translation>
    </message>
    <message>
        <source>Customs base</source>
        <translation>Customs base</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Duty</translation>
    </message>
    <message>
        <source>Landed cost</source>
        <translation>Landed cost</translation>
    </message>
    <message>
        <source>VAT at customs</source>
        <translation>VAT at customs</translation>
    </message>
    <message>
        <source>Value with VAT</source>
        <translation>Value with VAT</translation>
    </message>
    <message>
        <source>Export shipment</source>
        <translation>Export shipment</translation>
    </message>
    <message>
        <source>Net weight (kg)</source>
        <translation>Net weight (kg)</translation>
    </message>
    <message>
        <source>Gross weight (kg)</source>
        <translation>Gross weight (kg)</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
</context>
<context>
    <name>DocumentActions</name>
    <message>
        <source>Could not open: %1</source>
        <translation>Could not open: %1</translation>
    </message>
    <message>
        <source>Other documents</source>
        <translation>Other documents</translation>
    </message>
    <message>
        <source>Purchase invoices</source>
        <translation>Purchase invoices</translation>
    </message>
    <message>
        <source>Fixed-asset invoices</source>
        <translation>Fixed-asset invoices</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Sales invoices</translation>
    </message>
    <message>
        <source>Expense invoices</source>
        <translation>Expense invoices</translation>
    </message>
    <message>
        <source>Sales from the Z report</source>
        <translation>Sales from the Z report</translation>
    </message>
    <message>
        <source>%1 was not stored; nothing of it was kept.</source>
        <translation>%1 was not stored; nothing of it was kept.</translation>
    </message>
    <message>
        <source>Upload failed: %1</source>
        <translation>Upload failed: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files uploaded</source>
        <translation>
            <numerusform>%n file uploaded</numerusform>
            <numerusform>%n files uploaded</numerusform>
        </translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Folder name</translation>
    </message>
    <message>
        <source>A folder with that name already exists.</source>
        <translation>A folder with that name already exists.</translation>
    </message>
    <message>
        <source>Delete the folder &quot;%1&quot;? Its files move to &quot;Other documents&quot;.</source>
        <translation>Delete the folder &quot;%1&quot;? Its files move to &quot;Other documents&quot;.</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Delete folder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Which folder?</source>
        <translation>Which folder?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? The file is removed for good.</source>
        <translation>Delete &quot;%1&quot;? The file is removed for good.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>the system did not open the file</source>
        <translation>the system did not open the file</translation>
    </message>
</context>
<context>
    <name>DocumentViews</name>
    <message>
        <source>No files yet</source>
        <translation>No files yet</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message>
        <source>Last upload %1</source>
        <translation>Last upload %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>by %1</translation>
    </message>
    <message>
        <source>Invoice %1</source>
        <translation>Invoice %1</translation>
    </message>
</context>
<context>
    <name>DocumentsScreen</name>
    <message>
        <source>Search files…</source>
        <translation>Search files…</translation>
    </message>
    <message>
        <source>Click to pick files, or drop them here</source>
        <translation>Click to pick files, or drop them here</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
    <message>
        <source>Every file of the business in one place: invoices, contracts, bank statements.</source>
        <translation>Every file of the business in one place: invoices, contracts, bank statements.</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Delete folder</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>This folder is empty. Upload the invoice, the contract or the bank statement.</source>
        <translation>This folder is empty. Upload the invoice, the contract or the bank statement.</translation>
    </message>
    <message>
        <source>No document matches the search.</source>
        <translation>No document matches the search.</translation>
    </message>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>Uploading %1 of %2…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Move to…</source>
        <translation>Move to…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>Preparing the file…</source>
        <translation>Preparing the file…</translation>
    </message>
    <message>
        <source>Cell %1 held more than 32,767 characters, the most a cell holds: its text was cut there.</source>
        <translation>Cell %1 held more than 32,767 characters, the most a cell holds: its text was cut there.</translation>
    </message>
    <message>
        <source>%1 cells held more than 32,767 characters, the most a cell holds (the first: %2): their texts were cut there.</source>
        <translation>%1 cells held more than 32,767 characters, the most a cell holds (the first: %2): their texts were cut there.</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Downloaded </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
</context>
<context>
    <name>DraftFill</name>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EmployeeEditor</name>
    <message>
        <source>New employee</source>
        <translation>New employee</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Personal number</source>
        <translation>Personal number</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Gross salary</translation>
    </message>
    <message>
        <source>Home address</source>
        <translation>Home address</translation>
    </message>
    <message>
        <source>Employer</source>
        <translation>Employer</translation>
    </message>
    <message>
        <source>Kind of employment</source>
        <translation>Kind of employment</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Employment contract</source>
        <translation>Employment contract</translation>
    </message>
    <message>
        <source>Indefinite term</source>
        <translation>Indefinite term</translation>
    </message>
    <message>
        <source>Fixed term</source>
        <translation>Fixed term</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Start of work</translation>
    </message>
    <message>
        <source>Contract type</source>
        <translation>Contract type</translation>
    </message>
    <message>
        <source>End of contract</source>
        <translation>End of contract</translation>
    </message>
    <message>
        <source>Probation</source>
        <translation>Probation</translation>
    </message>
    <message>
        <source>Annual leave (working days)</source>
        <translation>Annual leave (working days)</translation>
    </message>
    <message>
        <source>Art. 32: at least 4 weeks, plus one day per five years of service.</source>
        <translation>Art. 32: at least 4 weeks, plus one day per five years of service.</translation>
    </message>
    <message>
        <source>Hours per week</source>
        <translation>Hours per week</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Working hours</translation>
    </message>
    <message>
        <source>Break (min)</source>
        <translation>Break (min)</translation>
    </message>
    <message>
        <source>Signed on</source>
        <translation>Signed on</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Signed in</translation>
    </message>
    <message>
        <source>Save and print the contract</source>
        <translation>Save and print the contract</translation>
    </message>
    <message>
        <source>The employee was not saved: </source>
        <translation>The employee was not saved: </translation>
    </message>
    <message>
        <source>Add the company&apos;s representative in its settings so the contract names who signs.</source>
        <translation>Add the company&apos;s representative in its settings so the contract names who signs.</translation>
    </message>
</context>
<context>
    <name>EmployeesTable</name>
    <message>
        <source>Part time</source>
        <translation>Part time</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Full time (40 h)</source>
        <translation>Full time (40 h)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Kind of employment</source>
        <translation>Kind of employment</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Gross salary</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Start of work</translation>
    </message>
    <message>
        <source>Contract ends</source>
        <translation>Contract ends</translation>
    </message>
    <message>
        <source>Search employees…</source>
        <translation>Search employees…</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>All kinds</translation>
    </message>
    <message>
        <source>Employee directory</source>
        <translation>Employee directory</translation>
    </message>
    <message numerus="yes">
        <source>%n employees</source>
        <translation>
            <numerusform>%n employee</numerusform>
            <numerusform>%n employees</numerusform>
        </translation>
    </message>
    <message>
        <source>Employment contract</source>
        <translation>Employment contract</translation>
    </message>
    <message>
        <source>Leave request</source>
        <translation>Leave request</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>ExpiryCard</name>
    <message numerus="yes">
        <source>expired %n days ago</source>
        <translation>
            <numerusform>expired %n day ago</numerusform>
            <numerusform>expired %n days ago</numerusform>
        </translation>
    </message>
    <message>
        <source>expires today</source>
        <translation>expires today</translation>
    </message>
    <message numerus="yes">
        <source>expires in %n days</source>
        <translation>
            <numerusform>expires in %n day</numerusform>
            <numerusform>expires in %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Show checked</source>
        <translation>Show checked</translation>
    </message>
    <message>
        <source>Medicines expiring</source>
        <translation>Medicines expiring</translation>
    </message>
    <message>
        <source>From the purchase book, 90 days ahead. Tick a batch once the shelf is checked. Expired, damaged or falsified products are withdrawn and destroyed (Law 04/L-190, art. 15).</source>
        <translation>From the purchase book, 90 days ahead. Tick a batch once the shelf is checked. Expired, damaged or falsified products are withdrawn and destroyed (Law 04/L-190, art. 15).</translation>
    </message>
    <message>
        <source>No batch expires in the next 90 days.</source>
        <translation>No batch expires in the next 90 days.</translation>
    </message>
</context>
<context>
    <name>FilePicker</name>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB.</source>
        <translation>%1 is larger than %2 MB.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 could not be read.</translation>
    </message>
    <message>
        <source>%1: this kind of file is not accepted here.</source>
        <translation>%1: this kind of file is not accepted here.</translation>
    </message>
</context>
<context>
    <name>FirmDashboardScreen</name>
    <message>
        <source>No company yet</source>
        <translation>No company yet</translation>
    </message>
    <message>
        <source>Apply for the first company; it is created once Merivane approves the application.</source>
        <translation>Apply for the first company; it is created once Merivane approves the application.</translation>
    </message>
    <message>
        <source>Apply for a company</source>
        <translation>Apply for a company</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Closing %1 · final deadline %2</source>
        <translation>Closing %1 · final deadline %2</translation>
    </message>
    <message>
        <source>Month-end checklist</source>
        <translation>Month-end checklist</translation>
    </message>
    <message>
        <source>Rules from the law, run on every change. Not a model: no cost, no guessing.</source>
        <translation>Rules from the law, run on every change. Not a model: no cost, no guessing.</translation>
    </message>
    <message>
        <source>Closing progress</source>
        <translation>Closing progress</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>Everything is in.</source>
        <translation>Everything is in.</translation>
    </message>
    <message>
        <source>%1 clients · %2 of %3 steps done</source>
        <translation>%1 clients · %2 of %3 steps done</translation>
    </message>
    <message numerus="yes">
        <source>%n days left</source>
        <translation>
            <numerusform>%n day left</numerusform>
            <numerusform>%n days left</numerusform>
        </translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Due today</translation>
    </message>
    <message numerus="yes">
        <source>%n days past</source>
        <translation>
            <numerusform>%n day past</numerusform>
            <numerusform>%n days past</numerusform>
        </translation>
    </message>
    <message>
        <source>Deadline: %1</source>
        <translation>Deadline: %1</translation>
    </message>
    <message>
        <source>Closing of %1: %2, by %3</source>
        <translation>Closing of %1: %2, by %3</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>%n ditë</comment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Closing of %1: %2 past the deadline of %3</source>
        <translation>Closing of %1: %2 past the deadline of %3</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>%n ditësh</comment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clients not started</source>
        <translation>
            <numerusform>%n client not started</numerusform>
            <numerusform>%n clients not started</numerusform>
        </translation>
    </message>
    <message>
        <source>Open the clients</source>
        <translation>Open the clients</translation>
    </message>
    <message>
        <source>No deadline this week</source>
        <translation>No deadline this week</translation>
    </message>
    <message>
        <source>Produce ATK books</source>
        <translation>Produce ATK books</translation>
    </message>
    <message>
        <source>Declare VAT</source>
        <translation>Declare VAT</translation>
    </message>
    <message>
        <source>Contributions &amp; payroll</source>
        <translation>Contributions &amp; payroll</translation>
    </message>
    <message>
        <source>Declarations submitted</source>
        <translation>Declarations submitted</translation>
    </message>
    <message>
        <source>Quick actions</source>
        <translation>Quick actions</translation>
    </message>
    <message>
        <source>for the current period</source>
        <translation>for the current period</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>New declaration</translation>
    </message>
    <message>
        <source>Prepare a tax form</source>
        <translation>Prepare a tax form</translation>
    </message>
    <message>
        <source>Produce ATK book</source>
        <translation>Produce ATK book</translation>
    </message>
    <message>
        <source>Generate the books for ATK</source>
        <translation>Generate the books for ATK</translation>
    </message>
    <message>
        <source>Photo to Excel</source>
        <translation>Photo to Excel</translation>
    </message>
    <message>
        <source>Turn photos into a table</source>
        <translation>Turn photos into a table</translation>
    </message>
    <message>
        <source>New depreciation</source>
        <translation>New depreciation</translation>
    </message>
    <message>
        <source>Record asset depreciation</source>
        <translation>Record asset depreciation</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>New invoice</translation>
    </message>
    <message>
        <source>Issue a client invoice</source>
        <translation>Issue a client invoice</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>New client</translation>
    </message>
    <message>
        <source>Add a client to the portfolio</source>
        <translation>Add a client to the portfolio</translation>
    </message>
</context>
<context>
    <name>FiscalCouponCard</name>
    <message>
        <source>The receipt could not be made: %1</source>
        <translation>The receipt could not be made: %1</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Business</translation>
    </message>
    <message>
        <source>Fiscal coupon</source>
        <translation>Fiscal coupon</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Cancellation coupon</source>
        <translation>Cancellation coupon</translation>
    </message>
    <message>
        <source>Reported to ATK</source>
        <translation>Reported to ATK</translation>
    </message>
    <message>
        <source>OFFLINE · not yet reported</source>
        <translation>OFFLINE · not yet reported</translation>
    </message>
    <message>
        <source>Rejected by ATK</source>
        <translation>Rejected by ATK</translation>
    </message>
    <message>
        <source>Print coupon</source>
        <translation>Print coupon</translation>
    </message>
    <message>
        <source>Verify at ATK</source>
        <translation>Verify at ATK</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Resend</translation>
    </message>
    <message>
        <source>Coupon no.</source>
        <translation>Coupon no.</translation>
    </message>
    <message>
        <source>Daily no.</source>
        <translation>Daily no.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>ATK transaction</source>
        <translation>ATK transaction</translation>
    </message>
    <message>
        <source>SEF identifier</source>
        <translation>SEF identifier</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Reason (recorded)</source>
        <translation>Reason (recorded)</translation>
    </message>
    <message>
        <source>ATK knows this coupon</source>
        <translation>ATK knows this coupon</translation>
    </message>
    <message>
        <source>ATK did not confirm the coupon</source>
        <translation>ATK did not confirm the coupon</translation>
    </message>
    <message>
        <source>This is how ATK reads the QR code, as the citizen app does (test environment).</source>
        <translation>This is how ATK reads the QR code, as the citizen app does (test environment).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FiscalGuideCard</name>
    <message>
        <source>Request for fiscalisation in EDI</source>
        <translation>Request for fiscalisation in EDI</translation>
    </message>
    <message>
        <source>At %1: Fiskalizimi → Kërkesë për Fiskalizim. ATK gives the unique fiscalisation code; write it here.</source>
        <translation>At %1: Fiskalizimi → Kërkesë për Fiskalizim. ATK gives the unique fiscalisation code; write it here.</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Unit number</translation>
    </message>
    <message>
        <source>Unit number from ARBK</source>
        <translation>Unit number from ARBK</translation>
    </message>
    <message>
        <source>The number of the business unit (the shop) in the ARBK register; 1 for a single unit.</source>
        <translation>The number of the business unit (the shop) in the ARBK register; 1 for a single unit.</translation>
    </message>
    <message>
        <source>Go to the form</source>
        <translation>Go to the form</translation>
    </message>
    <message>
        <source>Register the point of sale</source>
        <translation>Register the point of sale</translation>
    </message>
    <message>
        <source>The form below, prefilled with the code and the unit; ATK signs the certificate of this till.</source>
        <translation>The form below, prefilled with the code and the unit; ATK signs the certificate of this till.</translation>
    </message>
    <message>
        <source>Issue a sale</source>
        <translation>Issue a sale</translation>
    </message>
    <message>
        <source>Print the first coupon</source>
        <translation>Print the first coupon</translation>
    </message>
    <message>
        <source>Issue a sales invoice with its fiscal coupon and check the QR at ATK.</source>
        <translation>Issue a sales invoice with its fiscal coupon and check the QR at ATK.</translation>
    </message>
    <message>
        <source>How to get fiscalised</source>
        <translation>How to get fiscalised</translation>
    </message>
    <message>
        <source>Four steps, in order; each turns green when done.</source>
        <translation>Four steps, in order; each turns green when done.</translation>
    </message>
    <message>
        <source>Unique fiscalisation code</source>
        <translation>Unique fiscalisation code</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Open EDI</source>
        <translation>Open EDI</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
</context>
<context>
    <name>FiscalRequestDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Send the request</source>
        <translation>Send the request</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>Request sent</translation>
    </message>
    <message>
        <source>Apply for fiscalisation</source>
        <translation>Apply for fiscalisation</translation>
    </message>
    <message>
        <source>Merivane files the request with ARBK and ATK using your certificate. We let you know when it is accepted.</source>
        <translation>Merivane files the request with ARBK and ATK using your certificate. We let you know when it is accepted.</translation>
    </message>
    <message>
        <source>Note for Merivane (optional)</source>
        <translation>Note for Merivane (optional)</translation>
    </message>
    <message>
        <source>Apply for a POS (till)</source>
        <translation>Apply for a POS (till)</translation>
    </message>
    <message>
        <source>Say what the till is called and where it runs. Merivane registers it with ATK and it starts issuing receipts.</source>
        <translation>Say what the till is called and where it runs. Merivane registers it with ATK and it starts issuing receipts.</translation>
    </message>
    <message>
        <source>Till name</source>
        <translation>Till name</translation>
    </message>
    <message>
        <source>POS id</source>
        <translation>POS id</translation>
    </message>
    <message>
        <source>POS id: 1 for the first till, 2 for the second…</source>
        <translation>POS id: 1 for the first till, 2 for the second…</translation>
    </message>
    <message>
        <source>Where will the till run?</source>
        <translation>Where will the till run?</translation>
    </message>
    <message>
        <source>On a computer (Mac/Windows)</source>
        <translation>On a computer (Mac/Windows)</translation>
    </message>
    <message>
        <source>On a phone or tablet</source>
        <translation>On a phone or tablet</translation>
    </message>
    <message>
        <source>The registration code comes with the guide for this device.</source>
        <translation>The registration code comes with the guide for this device.</translation>
    </message>
    <message>
        <source>Email for the code</source>
        <translation>Email for the code</translation>
    </message>
</context>
<context>
    <name>FiscalRequestsAdminTab</name>
    <message>
        <source>On a phone or tablet</source>
        <translation>On a phone or tablet</translation>
    </message>
    <message>
        <source>On a computer (Mac/Windows)</source>
        <translation>On a computer (Mac/Windows)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>The requests could not be read</source>
        <translation>The requests could not be read</translation>
    </message>
    <message>
        <source>No fiscalisation requests.</source>
        <translation>No fiscalisation requests.</translation>
    </message>
    <message>
        <source>Unit fiscalisation</source>
        <translation>Unit fiscalisation</translation>
    </message>
    <message>
        <source>Till (POS)</source>
        <translation>Till (POS)</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>Rejected.</source>
        <translation>Rejected.</translation>
    </message>
    <message>
        <source>Merivane is on it; usually 1–3 working days</source>
        <translation>Merivane is on it; usually 1–3 working days</translation>
    </message>
    <message>
        <source>Fiscalisation number (from EDI)</source>
        <translation>Fiscalisation number (from EDI)</translation>
    </message>
    <message>
        <source>Till registered</source>
        <translation>Till registered</translation>
    </message>
    <message>
        <source>Till not registered yet</source>
        <translation>Till not registered yet</translation>
    </message>
    <message>
        <source>Register the till with ATK</source>
        <translation>Register the till with ATK</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Fiscalisation number from ATK</source>
        <translation>Fiscalisation number from ATK</translation>
    </message>
    <message>
        <source>Written onto the company; step 2 turns green for the business.</source>
        <translation>Written onto the company; step 2 turns green for the business.</translation>
    </message>
    <message>
        <source>Note to the applicant</source>
        <translation>Note to the applicant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Request approved</source>
        <translation>Request approved</translation>
    </message>
    <message>
        <source>Request rejected</source>
        <translation>Request rejected</translation>
    </message>
</context>
<context>
    <name>FiscalScreen</name>
    <message>
        <source>Export the SEF log</source>
        <translation>Export the SEF log</translation>
    </message>
    <message>
        <source>Company not found</source>
        <translation>Company not found</translation>
    </message>
    <message>
        <source>This company is not among your companies.</source>
        <translation>This company is not among your companies.</translation>
    </message>
    <message>
        <source>Technical registration (Merivane only)</source>
        <translation>Technical registration (Merivane only)</translation>
    </message>
    <message>
        <source>Fiscal coupons for sales to final consumers, signed and reported to ATK in real time, with the QR code the citizen scans.</source>
        <translation>Fiscal coupons for sales to final consumers, signed and reported to ATK in real time, with the QR code the citizen scans.</translation>
    </message>
    <message>
        <source>Point of sale registered</source>
        <translation>Point of sale registered</translation>
    </message>
    <message>
        <source>What you need</source>
        <translation>What you need</translation>
    </message>
    <message>
        <source>ATK test</source>
        <translation>ATK test</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Unit number</translation>
    </message>
    <message>
        <source>POS number</source>
        <translation>POS number</translation>
    </message>
    <message>
        <source>Operator (employee)</source>
        <translation>Operator (employee)</translation>
    </message>
    <message>
        <source>Location of the point of sale</source>
        <translation>Location of the point of sale</translation>
    </message>
    <message>
        <source>Upload key and certificate (PEM)</source>
        <translation>Upload key and certificate (PEM)</translation>
    </message>
    <message>
        <source>Private key (PEM)</source>
        <translation>Private key (PEM)</translation>
    </message>
    <message>
        <source>Signed certificate (PEM)</source>
        <translation>Signed certificate (PEM)</translation>
    </message>
    <message>
        <source>Fiscalisation number (from EDI)</source>
        <translation>Fiscalisation number (from EDI)</translation>
    </message>
    <message>
        <source>EDI → Fiskalizimi → Kërkesë për Fiskalizim gives this number.</source>
        <translation>EDI → Fiskalizimi → Kërkesë për Fiskalizim gives this number.</translation>
    </message>
    <message>
        <source>Application ID</source>
        <translation>Application ID</translation>
    </message>
    <message>
        <source>The number ATK gives the software: for testing it is in the request e-mail. Empty = Merivane&apos;s.</source>
        <translation>The number ATK gives the software: for testing it is in the request e-mail. Empty = Merivane&apos;s.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>The company&apos;s NUI, already on the company.</source>
        <translation>The company&apos;s NUI, already on the company.</translation>
    </message>
    <message>
        <source>The fiscalisation number: in EDI, menu Fiskalizimi, &quot;Kërkesë për Fiskalizim&quot;.</source>
        <translation>The fiscalisation number: in EDI, menu Fiskalizimi, &quot;Kërkesë për Fiskalizim&quot;.</translation>
    </message>
    <message>
        <source>Unit number and POS number: 1 and 1 for a single point of sale.</source>
        <translation>Unit number and POS number: 1 and 1 for a single point of sale.</translation>
    </message>
    <message>
        <source>Start in the ATK test environment; switch to production once the coupons verify.</source>
        <translation>Start in the ATK test environment; switch to production once the coupons verify.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>SEF identifier</source>
        <translation>SEF identifier</translation>
    </message>
    <message>
        <source>Coupon no.</source>
        <translation>Coupon no.</translation>
    </message>
    <message>
        <source>Register the point of sale</source>
        <translation>Register the point of sale</translation>
    </message>
    <message>
        <source>If you already registered with ATK&apos;s onboarder tool, paste the two PEM files it exported.</source>
        <translation>If you already registered with ATK&apos;s onboarder tool, paste the two PEM files it exported.</translation>
    </message>
    <message>
        <source>The key is generated on our server, ATK signs the certificate. The key never leaves the server.</source>
        <translation>The key is generated on our server, ATK signs the certificate. The key never leaves the server.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Point of sale registered with ATK.</source>
        <translation>Point of sale registered with ATK.</translation>
    </message>
</context>
<context>
    <name>FiscalStatusCard</name>
    <message>
        <source> · pending with Merivane</source>
        <translation> · pending with Merivane</translation>
    </message>
    <message>
        <source> · registered</source>
        <translation> · registered</translation>
    </message>
    <message>
        <source>Fiscalisation (ATK)</source>
        <translation>Fiscalisation (ATK)</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>In test</source>
        <translation>In test</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>Under review</translation>
    </message>
    <message>
        <source>Merivane handles the registration with ARBK and ATK for you. Here you see where it stands; there is nothing for you to fill in.</source>
        <translation>Merivane handles the registration with ARBK and ATK for you. Here you see where it stands; there is nothing for you to fill in.</translation>
    </message>
    <message>
        <source>Request not accepted: </source>
        <translation>Request not accepted: </translation>
    </message>
    <message>
        <source>Request is with Merivane · sent </source>
        <translation>Request is with Merivane · sent </translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>Business certificate</source>
        <translation>Business certificate</translation>
    </message>
    <message>
        <source>Missing: send it to </source>
        <translation>Missing: send it to </translation>
    </message>
    <message>
        <source>Sent with the application</source>
        <translation>Sent with the application</translation>
    </message>
    <message>
        <source>Unit at ARBK and request at ATK</source>
        <translation>Unit at ARBK and request at ATK</translation>
    </message>
    <message>
        <source>Fiscalisation number: </source>
        <translation>Fiscalisation number: </translation>
    </message>
    <message>
        <source>Merivane is on it; usually 1–3 working days</source>
        <translation>Merivane is on it; usually 1–3 working days</translation>
    </message>
    <message>
        <source>Apply for fiscalisation</source>
        <translation>Apply for fiscalisation</translation>
    </message>
    <message>
        <source>Till registered with ATK</source>
        <translation>Till registered with ATK</translation>
    </message>
    <message>
        <source>Unit </source>
        <translation>Unit </translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>ATK test</source>
        <translation>ATK test</translation>
    </message>
    <message>
        <source>Opens once ATK accepts the request</source>
        <translation>Opens once ATK accepts the request</translation>
    </message>
    <message>
        <source>Apply for a POS (till)</source>
        <translation>Apply for a POS (till)</translation>
    </message>
    <message>
        <source>First receipt</source>
        <translation>First receipt</translation>
    </message>
    <message>
        <source>Receipts are issued and reported to ATK</source>
        <translation>Receipts are issued and reported to ATK</translation>
    </message>
    <message>
        <source>Next: add the employees and give them a PIN at the till</source>
        <translation>Next: add the employees and give them a PIN at the till</translation>
    </message>
    <message>
        <source>Ring up a sale at the till and the receipt comes out with a QR</source>
        <translation>Ring up a sale at the till and the receipt comes out with a QR</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>Till staff</source>
        <translation>Till staff</translation>
    </message>
    <message>
        <source>The till is on ATK&apos;s test environment: receipts come out but do not count yet. Merivane moves it to production after verification.</source>
        <translation>The till is on ATK&apos;s test environment: receipts come out but do not count yet. Merivane moves it to production after verification.</translation>
    </message>
    <message>
        <source>Until then the till works, but the receipt is not fiscal. We email you as soon as it opens.</source>
        <translation>Until then the till works, but the receipt is not fiscal. We email you as soon as it opens.</translation>
    </message>
    <message>
        <source>Questions? </source>
        <translation>Questions? </translation>
    </message>
</context>
<context>
    <name>FleetBoard</name>
    <message>
        <source>New vehicle</source>
        <translation>New vehicle</translation>
    </message>
    <message>
        <source>No vehicles yet</source>
        <translation>No vehicles yet</translation>
    </message>
    <message>
        <source>Add the first car, then set its class and list price.</source>
        <translation>Add the first car, then set its class and list price.</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordScreen</name>
    <message>
        <source>Send the link</source>
        <translation>Send the link</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Back to sign in</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Check your email</translation>
    </message>
    <message>
        <source>If an account exists with this email, the reset link was just sent to </source>
        <translation>If an account exists with this email, the reset link was just sent to </translation>
    </message>
    <message>
        <source>. Open it and set your new password.</source>
        <translation>. Open it and set your new password.</translation>
    </message>
    <message>
        <source>Reset your password</source>
        <translation>Reset your password</translation>
    </message>
    <message>
        <source>Enter the account&apos;s email; we send you a link for a new password.</source>
        <translation>Enter the account&apos;s email; we send you a link for a new password.</translation>
    </message>
</context>
<context>
    <name>FormEditor</name>
    <message>
        <source>Section title</source>
        <translation>Section title</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Value from</source>
        <translation>Value from</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Subtracted</source>
        <translation>Subtracted</translation>
    </message>
    <message>
        <source>Sums these rows (only those above)</source>
        <translation>Sums these rows (only those above)</translation>
    </message>
    <message>
        <source>Statement form</source>
        <translation>Statement form</translation>
    </message>
    <message>
        <source>Form name</source>
        <translation>Form name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>The form could not be saved: %1</source>
        <translation>The form could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>The template could not be saved. </source>
        <translation>The template could not be saved. </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Download template</source>
        <translation>Download template</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>No rows recognised. Check the headers against the template.</source>
        <translation>No rows recognised. Check the headers against the template.</translation>
    </message>
    <message>
        <source>Rows that match someone already on file update that record instead of adding a copy.</source>
        <translation>Rows that match someone already on file update that record instead of adding a copy.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>%1 rows recognised, %2 skipped</source>
        <translation>%1 rows recognised, %2 skipped</translation>
    </message>
</context>
<context>
    <name>ImportHubFiles</name>
    <message>
        <source>Type not recognised: pick it</source>
        <translation>Type not recognised: pick it</translation>
    </message>
    <message numerus="yes">
        <source>%n rows imported</source>
        <translation>
            <numerusform>%n row imported</numerusform>
            <numerusform>%n rows imported</numerusform>
        </translation>
    </message>
    <message>
        <source>This kind is imported from an Excel or CSV file.</source>
        <translation>This kind is imported from an Excel or CSV file.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>The client has no bank account yet; add one under Bank &amp; cash.</source>
        <translation>The client has no bank account yet; add one under Bank &amp; cash.</translation>
    </message>
    <message>
        <source>Nothing new in %1: </source>
        <translation>Nothing new in %1: </translation>
    </message>
    <message>
        <source>Statement imported into %1: </source>
        <translation>Statement imported into %1: </translation>
    </message>
    <message>
        <source>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</source>
        <translation>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</translation>
    </message>
    <message>
        <source>Read: %1 %2. Open the draft to check and save.</source>
        <translation>Read: %1 %2. Open the draft to check and save.</translation>
    </message>
    <message numerus="yes">
        <source>%n invoices from the book, </source>
        <translation>
            <numerusform>%n invoice from the book, </numerusform>
            <numerusform>%n invoices from the book, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new partners, </source>
        <translation>
            <numerusform>%n new partner, </numerusform>
            <numerusform>%n new partners, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped</source>
        <translation>
            <numerusform>%n line skipped</numerusform>
            <numerusform>%n lines skipped</numerusform>
        </translation>
    </message>
    <message>
        <source> (totals, repeats).</source>
        <translation> (totals, repeats).</translation>
    </message>
</context>
<context>
    <name>ImportHubScreen</name>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Customers &amp; suppliers</translation>
    </message>
    <message>
        <source>WM list (payroll)</source>
        <translation>WM list (payroll)</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Fixed assets</translation>
    </message>
    <message>
        <source>Bank statement</source>
        <translation>Bank statement</translation>
    </message>
    <message>
        <source>Purchase invoice</source>
        <translation>Purchase invoice</translation>
    </message>
    <message>
        <source>Sales invoice</source>
        <translation>Sales invoice</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Sales book</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Purchase book</translation>
    </message>
    <message>
        <source>Type not recognised: pick it</source>
        <translation>Type not recognised: pick it</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Every import in one place: pick the kind, then the client</source>
        <translation>Every import in one place: pick the kind, then the client</translation>
    </message>
    <message>
        <source>Drop the files here, or click to choose</source>
        <translation>Drop the files here, or click to choose</translation>
    </message>
    <message>
        <source>Excel, CSV, PDF or a photo. The type is recognised; you can change it per file.</source>
        <translation>Excel, CSV, PDF or a photo. The type is recognised; you can change it per file.</translation>
    </message>
    <message>
        <source>Ready to import</source>
        <translation>Ready to import</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Open the draft</source>
        <translation>Open the draft</translation>
    </message>
    <message>
        <source>Or pick the type yourself</source>
        <translation>Or pick the type yourself</translation>
    </message>
    <message>
        <source>Start the imports</source>
        <translation>Start the imports</translation>
    </message>
    <message>
        <source>Book:</source>
        <translation>Book:</translation>
    </message>
    <message>
        <source>With VAT</source>
        <translation>With VAT</translation>
    </message>
    <message>
        <source>Without VAT</source>
        <translation>Without VAT</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>Registers</translation>
    </message>
    <message>
        <source>WR list (rent)</source>
        <translation>WR list (rent)</translation>
    </message>
    <message>
        <source>Clients in bulk</source>
        <translation>Clients in bulk</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Photo to Excel</source>
        <translation>Photo to Excel</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <source>Produce ATK book</source>
        <translation>Produce ATK book</translation>
    </message>
    <message>
        <source>New declaration</source>
        <translation>New declaration</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstallScreen</name>
    <message>
        <source>For this computer</source>
        <translation>For this computer</translation>
    </message>
    <message>
        <source>HOW TO INSTALL</source>
        <translation>HOW TO INSTALL</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>MERIVANE on your computer.</source>
        <translation>MERIVANE on your computer.</translation>
    </message>
    <message>
        <source>A real program for Mac and Windows, in its own window. Sign in with the same account and find the same data.</source>
        <translation>A real program for Mac and Windows, in its own window. Sign in with the same account and find the same data.</translation>
    </message>
    <message>
        <source>Merivane for Windows</source>
        <translation>Merivane for Windows</translation>
    </message>
    <message>
        <source>Windows 10 or 11 · 64-bit · 16 MB</source>
        <translation>Windows 10 or 11 · 64-bit · 16 MB</translation>
    </message>
    <message>
        <source>Download for Windows (.exe)</source>
        <translation>Download for Windows (.exe)</translation>
    </message>
    <message>
        <source>Download Merivane-Setup.exe and open it.</source>
        <translation>Download Merivane-Setup.exe and open it.</translation>
    </message>
    <message>
        <source>Click Next → Install → Finish. If &quot;Windows protected your PC&quot; appears: More info → Run anyway.</source>
        <translation>Click Next → Install → Finish. If &quot;Windows protected your PC&quot; appears: More info → Run anyway.</translation>
    </message>
    <message>
        <source>Merivane appears in Start and on the Desktop; it opens in its own window.</source>
        <translation>Merivane appears in Start and on the Desktop; it opens in its own window.</translation>
    </message>
    <message>
        <source>Merivane for Mac</source>
        <translation>Merivane for Mac</translation>
    </message>
    <message>
        <source>macOS 12 or later · Apple Silicon · 15 MB</source>
        <translation>macOS 12 or later · Apple Silicon · 15 MB</translation>
    </message>
    <message>
        <source>Download for Mac (.dmg)</source>
        <translation>Download for Mac (.dmg)</translation>
    </message>
    <message>
        <source>Download Merivane.dmg and open it.</source>
        <translation>Download Merivane.dmg and open it.</translation>
    </message>
    <message>
        <source>Drag Merivane onto Applications.</source>
        <translation>Drag Merivane onto Applications.</translation>
    </message>
    <message>
        <source>The first time, if macOS blocks it: System Settings → Privacy &amp; Security → Open Anyway.</source>
        <translation>The first time, if macOS blocks it: System Settings → Privacy &amp; Security → Open Anyway.</translation>
    </message>
    <message>
        <source>On your phone</source>
        <translation>On your phone</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Coming soon</translation>
    </message>
    <message>
        <source>Two apps are coming to the App Store and Google Play. We will email you when they are out.</source>
        <translation>Two apps are coming to the App Store and Google Play. We will email you when they are out.</translation>
    </message>
    <message>
        <source>The whole business on your phone: invoices, stock, reports.</source>
        <translation>The whole business on your phone: invoices, stock, reports.</translation>
    </message>
    <message>
        <source>Fiscal receipts from a phone or tablet.</source>
        <translation>Fiscal receipts from a phone or tablet.</translation>
    </message>
    <message>
        <source>The same data on the web, Mac and Windows · %1</source>
        <translation>The same data on the web, Mac and Windows · %1</translation>
    </message>
</context>
<context>
    <name>InvitationScreen</name>
    <message>
        <source>%1 has invited you (%2) to work as the accountant of %3.</source>
        <translation>%1 has invited you (%2) to work as the accountant of %3.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>This invitation is no longer valid.</source>
        <translation>This invitation is no longer valid.</translation>
    </message>
    <message>
        <source>Invitation as accountant</source>
        <translation>Invitation as accountant</translation>
    </message>
    <message>
        <source>You are signed in as %1, but the invitation is for %2. Sign out and use that account.</source>
        <translation>You are signed in as %1, but the invitation is for %2. Sign out and use that account.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Sign in with your account to accept</source>
        <translation>Sign in with your account to accept</translation>
    </message>
    <message>
        <source>Set a password for your account</source>
        <translation>Set a password for your account</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Accept invitation</source>
        <translation>Accept invitation</translation>
    </message>
    <message>
        <source>Wrong email or password</source>
        <translation>Wrong email or password</translation>
    </message>
    <message>
        <source>Invitation accepted. %1 is among your companies.</source>
        <translation>Invitation accepted. %1 is among your companies.</translation>
    </message>
</context>
<context>
    <name>InviteAccountantDialog</name>
    <message>
        <source>Who keeps the books of %1?</source>
        <translation>Who keeps the books of %1?</translation>
    </message>
    <message>
        <source>Invite an accountant</source>
        <translation>Invite an accountant</translation>
    </message>
    <message>
        <source>Enter the accountant&apos;s email and we send the invitation now. You can also do it later from the company&apos;s settings.</source>
        <translation>Enter the accountant&apos;s email and we send the invitation now. You can also do it later from the company&apos;s settings.</translation>
    </message>
    <message>
        <source>The accountant gets an email and, once accepted, works inside this company as in their own.</source>
        <translation>The accountant gets an email and, once accepted, works inside this company as in their own.</translation>
    </message>
    <message>
        <source>Accountant&apos;s email</source>
        <translation>Accountant&apos;s email</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Enter a valid email</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Send invitation</translation>
    </message>
    <message>
        <source>Invitation sent to %1</source>
        <translation>Invitation sent to %1</translation>
    </message>
</context>
<context>
    <name>InvoiceAlerts</name>
    <message>
        <source>VAT </source>
        <translation>VAT </translation>
    </message>
    <message>
        <source> to pay (sales </source>
        <translation> to pay (sales </translation>
    </message>
    <message>
        <source> credit (sales </source>
        <translation> credit (sales </translation>
    </message>
    <message>
        <source>purchases </source>
        <translation>purchases </translation>
    </message>
    <message>
        <source>Turnover %1 is %2: the %3 VAT threshold is passed, registration for VAT is required within 15 days.</source>
        <translation>Turnover %1 is %2: the %3 VAT threshold is passed, registration for VAT is required within 15 days.</translation>
    </message>
    <message>
        <source>Turnover %1: %2 of the %3 VAT threshold</source>
        <translation>Turnover %1: %2 of the %3 VAT threshold</translation>
    </message>
</context>
<context>
    <name>InvoiceDesignPanel</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Colour band</source>
        <translation>Colour band</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Own colour (hex)</source>
        <translation>Own colour (hex)</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Accent colour</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Print the logo</source>
        <translation>Print the logo</translation>
    </message>
    <message>
        <source>Logo size</source>
        <translation>Logo size</translation>
    </message>
    <message>
        <source>Signature lines (issued by / received by)</source>
        <translation>Signature lines (issued by / received by)</translation>
    </message>
</context>
<context>
    <name>InvoiceDetail</name>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Returned</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Outstanding</translation>
    </message>
    <message>
        <source>Invoice </source>
        <translation>Invoice </translation>
    </message>
    <message>
        <source> from </source>
        <translation> from </translation>
    </message>
    <message>
        <source>Payment to </source>
        <translation>Payment to </translation>
    </message>
    <message>
        <source>Hello,</source>
        <translation>Hello,</translation>
    </message>
    <message>
        <source>Thank you,</source>
        <translation>Thank you,</translation>
    </message>
    <message>
        <source>Please find attached invoice %1 of %2 for %3, due on %4.</source>
        <translation>Please find attached invoice %1 of %2 for %3, due on %4.</translation>
    </message>
</context>
<context>
    <name>InvoiceDetailDialogs</name>
    <message>
        <source>Record the refund</source>
        <translation>Record the refund</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Record payment</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Paid back via</source>
        <translation>Paid back via</translation>
    </message>
    <message>
        <source>Paid via</source>
        <translation>Paid via</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>More than is held: </source>
        <translation>More than is held: </translation>
    </message>
    <message>
        <source>The accounts could not be read: </source>
        <translation>The accounts could not be read: </translation>
    </message>
    <message>
        <source>Payment recorded</source>
        <translation>Payment recorded</translation>
    </message>
    <message>
        <source>How did the customer pay?</source>
        <translation>How did the customer pay?</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>A fiscal coupon is issued by a till registered with ATK. This company has no registered till (point of sale) yet: open Velmorin and register one, then come back to the invoice.</source>
        <translation>A fiscal coupon is issued by a till registered with ATK. This company has no registered till (point of sale) yet: open Velmorin and register one, then come back to the invoice.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Register the point of sale</source>
        <translation>Register the point of sale</translation>
    </message>
</context>
<context>
    <name>InvoiceDetailScreen</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>The address may have changed.</source>
        <translation>The address may have changed.</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Record the refund</source>
        <translation>Record the refund</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Record payment</translation>
    </message>
    <message>
        <source>Make invoice</source>
        <translation>Make invoice</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Send by email</translation>
    </message>
    <message>
        <source>Issue fiscal coupon</source>
        <translation>Issue fiscal coupon</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cancel invoice</source>
        <translation>Cancel invoice</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Invoiced as </source>
        <translation>Invoiced as </translation>
    </message>
    <message>
        <source>From delivery note </source>
        <translation>From delivery note </translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Return of </source>
        <translation>Return of </translation>
    </message>
    <message>
        <source>Returned with </source>
        <translation>Returned with </translation>
    </message>
    <message>
        <source>View as invoice</source>
        <translation>View as invoice</translation>
    </message>
    <message>
        <source>View as coupon</source>
        <translation>View as coupon</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>The invoice was not issued: </source>
        <translation>The invoice was not issued: </translation>
    </message>
    <message>
        <source>The invoice is saved, but not its fixed asset: add it under fixed assets.</source>
        <translation>The invoice is saved, but not its fixed asset: add it under fixed assets.</translation>
    </message>
    <message>
        <source>The invoice was not made: </source>
        <translation>The invoice was not made: </translation>
    </message>
    <message>
        <source>The sale was not saved: </source>
        <translation>The sale was not saved: </translation>
    </message>
    <message>
        <source> Press “Return” again to finish it.</source>
        <translation> Press “Return” again to finish it.</translation>
    </message>
    <message>
        <source>Return </source>
        <translation>Return </translation>
    </message>
    <message>
        <source> recorded: the goods are back in stock and the money left the till.</source>
        <translation> recorded: the goods are back in stock and the money left the till.</translation>
    </message>
    <message>
        <source> recorded: the goods are back in stock and what the customer owes is lowered by </source>
        <translation> recorded: the goods are back in stock and what the customer owes is lowered by </translation>
    </message>
    <message>
        <source> recorded: the goods are back in stock, what the customer owes is lowered by </source>
        <translation> recorded: the goods are back in stock, what the customer owes is lowered by </translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source> left the till.</source>
        <translation> left the till.</translation>
    </message>
    <message>
        <source>The PDF was not saved: </source>
        <translation>The PDF was not saved: </translation>
    </message>
    <message>
        <source>PDF saved</source>
        <translation>PDF saved</translation>
    </message>
    <message>
        <source>Open it</source>
        <translation>Open it</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>The PDF could not be opened</source>
        <translation>The PDF could not be opened</translation>
    </message>
    <message>
        <source>The coupon was not cancelled at ATK, nor the invoice: </source>
        <translation>The coupon was not cancelled at ATK, nor the invoice: </translation>
    </message>
    <message>
        <source>The invoice was not cancelled: </source>
        <translation>The invoice was not cancelled: </translation>
    </message>
    <message>
        <source>The coupon was cancelled, the invoice was not</source>
        <translation>The coupon was cancelled, the invoice was not</translation>
    </message>
    <message>
        <source>The fiscal coupon was cancelled at ATK, but the invoice was not cancelled here. Cancel the invoice again so the books match ATK.</source>
        <translation>The fiscal coupon was cancelled at ATK, but the invoice was not cancelled here. Cancel the invoice again so the books match ATK.</translation>
    </message>
    <message>
        <source>Cancel the invoice again</source>
        <translation>Cancel the invoice again</translation>
    </message>
</context>
<context>
    <name>InvoiceEditorPage</name>
    <message>
        <source>Required</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Fill from PDF or photo</source>
        <translation>Fill from PDF or photo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Supplier&apos;s invoice no.</source>
        <translation>Supplier&apos;s invoice no.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Payment term (days)</source>
        <translation>Payment term (days)</translation>
    </message>
    <message>
        <source>Reverse charge (service from abroad)</source>
        <translation>Reverse charge (service from abroad)</translation>
    </message>
    <message>
        <source>Update the items&apos; purchase price</source>
        <translation>Update the items&apos; purchase price</translation>
    </message>
    <message>
        <source>Off: the items keep their previous price, e.g. for a one-off offer.</source>
        <translation>Off: the items keep their previous price, e.g. for a one-off offer.</translation>
    </message>
    <message>
        <source>VAT deductible</source>
        <translation>VAT deductible</translation>
    </message>
    <message>
        <source>VAT not deductible</source>
        <translation>VAT not deductible</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>A sentence above the lines, e.g. the period or the contract.</source>
        <translation>A sentence above the lines, e.g. the period or the contract.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Add line</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Live preview</translation>
    </message>
</context>
<context>
    <name>InvoiceEditorSave</name>
    <message>
        <source>Invoice issued and posted</source>
        <translation>Invoice issued and posted</translation>
    </message>
    <message>
        <source>Invoice saved</source>
        <translation>Invoice saved</translation>
    </message>
    <message>
        <source>The invoice is saved, but not its fixed asset: add it under fixed assets.</source>
        <translation>The invoice is saved, but not its fixed asset: add it under fixed assets.</translation>
    </message>
</context>
<context>
    <name>InvoiceEditorScreen</name>
    <message>
        <source>New invoice</source>
        <translation>New invoice</translation>
    </message>
    <message>
        <source>New purchase</source>
        <translation>New purchase</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>The invoice was not saved: </source>
        <translation>The invoice was not saved: </translation>
    </message>
    <message>
        <source>The item was not saved: </source>
        <translation>The item was not saved: </translation>
    </message>
</context>
<context>
    <name>InvoiceFill</name>
    <message>
        <source>Read from the PDF</source>
        <translation>Read from the PDF</translation>
    </message>
    <message>
        <source>No partner found on the document</source>
        <translation>No partner found on the document</translation>
    </message>
    <message>
        <source>New · will be created</source>
        <translation>New · will be created</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The lines add up to %1; the document says %2. Check the lines.</source>
        <translation>The lines add up to %1; the document says %2. Check the lines.</translation>
    </message>
    <message>
        <source>The form is filled with these values and the current lines are replaced. Check everything against the document before you save.</source>
        <translation>The form is filled with these values and the current lines are replaced. Check everything against the document before you save.</translation>
    </message>
    <message>
        <source>Document reads this month: %1 of %2</source>
        <translation>Document reads this month: %1 of %2</translation>
    </message>
    <message>
        <source>Fill the form</source>
        <translation>Fill the form</translation>
    </message>
    <message>
        <source>What kind of purchase is this?</source>
        <translation>What kind of purchase is this?</translation>
    </message>
    <message>
        <source>Goods for resale: goes into stock.</source>
        <translation>Goods for resale: goes into stock.</translation>
    </message>
    <message>
        <source>A service or an expense of the year: power, rent, materials.</source>
        <translation>A service or an expense of the year: power, rent, materials.</translation>
    </message>
    <message>
        <source>A fixed asset: machinery, equipment, furniture. Under 1,000 € it becomes an expense.</source>
        <translation>A fixed asset: machinery, equipment, furniture. Under 1,000 € it becomes an expense.</translation>
    </message>
    <message>
        <source>No invoice was recognised in this file.</source>
        <translation>No invoice was recognised in this file.</translation>
    </message>
    <message>
        <source>As per invoice </source>
        <translation>As per invoice </translation>
    </message>
    <message>
        <source>The new partner was not saved: </source>
        <translation>The new partner was not saved: </translation>
    </message>
    <message>
        <source>Filled from the PDF. Check the fields before you issue.</source>
        <translation>Filled from the PDF. Check the fields before you issue.</translation>
    </message>
    <message>
        <source>The PDF is larger than 4 MB.</source>
        <translation>The PDF is larger than 4 MB.</translation>
    </message>
    <message>
        <source>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</source>
        <translation>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</translation>
    </message>
    <message>
        <source>The PDF could not be read. </source>
        <translation>The PDF could not be read. </translation>
    </message>
</context>
<context>
    <name>InvoiceList</name>
    <message>
        <source>New invoice</source>
        <translation>New invoice</translation>
    </message>
    <message>
        <source>New purchase</source>
        <translation>New purchase</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Partly paid</source>
        <translation>Partly paid</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>InvoicePaper</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>InvoiceRow</name>
    <message>
        <source>Due date</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Entered by</source>
        <translation>Entered by</translation>
    </message>
    <message>
        <source>VAT not deductible</source>
        <translation>VAT not deductible</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Outstanding</translation>
    </message>
</context>
<context>
    <name>InvoiceSections</name>
    <message>
        <source>Billed to</source>
        <translation>Billed to</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>With VAT</source>
        <translation>With VAT</translation>
    </message>
    <message>
        <source>VAT by rate</source>
        <translation>VAT by rate</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>InvoiceSheet</name>
    <message>
        <source>PRO-FORMA / OFFER</source>
        <translation>PRO-FORMA / OFFER</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>INVOICE</source>
        <translation>INVOICE</translation>
    </message>
    <message>
        <source>PURCHASE INVOICE</source>
        <translation>PURCHASE INVOICE</translation>
    </message>
    <message>
        <source>DUD no.</source>
        <translation>DUD no.</translation>
    </message>
    <message>
        <source>DUD date</source>
        <translation>DUD date</translation>
    </message>
    <message>
        <source>Rate (EUR)</source>
        <translation>Rate (EUR)</translation>
    </message>
    <message>
        <source>Net weight (kg)</source>
        <translation>Net weight (kg)</translation>
    </message>
    <message>
        <source>Gross weight (kg)</source>
        <translation>Gross weight (kg)</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Supplier&apos;s invoice no.</source>
        <translation>Supplier&apos;s invoice no.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>ID number</source>
        <translation>ID number</translation>
    </message>
    <message>
        <source>Licence no.</source>
        <translation>Licence no.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Rabat %</source>
        <translation>Rabat %</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>Totali</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Supplier value</source>
        <translation>Supplier value</translation>
    </message>
    <message>
        <source>Landed cost</source>
        <translation>Landed cost</translation>
    </message>
    <message>
        <source>Before discount</source>
        <translation>Before discount</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>Gjithsej</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Outstanding</translation>
    </message>
    <message>
        <source>The issuer is not registered for VAT.</source>
        <translation>The issuer is not registered for VAT.</translation>
    </message>
    <message>
        <source>Reverse charge: VAT accounted for by the recipient.</source>
        <translation>Reverse charge: VAT accounted for by the recipient.</translation>
    </message>
    <message>
        <source>Export: VAT 0 % under Law 05/L-037 art. 31.</source>
        <translation>Export: VAT 0 % under Law 05/L-037 art. 31.</translation>
    </message>
    <message>
        <source>Fiscal coupon</source>
        <translation>Fiscal coupon</translation>
    </message>
    <message>
        <source>ATK transaction</source>
        <translation>ATK transaction</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>Stamp (V.v.)</source>
        <translation>Stamp (V.v.)</translation>
    </message>
    <message>
        <source>Received by</source>
        <translation>Received by</translation>
    </message>
</context>
<context>
    <name>InvoicesScreen</name>
    <message>
        <source>Outstanding</source>
        <translation>Outstanding</translation>
    </message>
    <message>
        <source>Summary invoice</source>
        <translation>Summary invoice</translation>
    </message>
    <message>
        <source>Sales invoices</source>
        <translation>Sales invoices</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>List</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Sales journal</source>
        <translation>Sales journal</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>No invoices yet</translation>
    </message>
    <message>
        <source>Create the first invoice for this company.</source>
        <translation>Create the first invoice for this company.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Drafts</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Column filters</source>
        <translation>Column filters</translation>
    </message>
    <message>
        <source>Summary invoice </source>
        <translation>Summary invoice </translation>
    </message>
    <message>
        <source> created</source>
        <translation> created</translation>
    </message>
</context>
<context>
    <name>IssueChecks</name>
    <message>
        <source>Not enough in stock</source>
        <translation>Not enough in stock</translation>
    </message>
    <message>
        <source>Issue anyway</source>
        <translation>Issue anyway</translation>
    </message>
    <message>
        <source>Stock comes from the purchase book: what was bought can be sold. Issue anyway?</source>
        <translation>Stock comes from the purchase book: what was bought can be sold. Issue anyway?</translation>
    </message>
    <message>
        <source>The stock could not be read, the invoice was not issued: </source>
        <translation>The stock could not be read, the invoice was not issued: </translation>
    </message>
</context>
<context>
    <name>IssueRules</name>
    <message>
        <source>%1: %2 asked, %3 in stock</source>
        <translation>%1: %2 asked, %3 in stock</translation>
    </message>
    <message>
        <source>Not in stock: %1 has %2, asked %3. The administrator can allow selling without stock in the settings.</source>
        <translation>Not in stock: %1 has %2, asked %3. The administrator can allow selling without stock in the settings.</translation>
    </message>
    <message>
        <source>PURCHASE INVOICE</source>
        <translation>PURCHASE INVOICE</translation>
    </message>
    <message>
        <source>Under 1,000 €: recorded as an expense, not as a fixed asset (no depreciation).</source>
        <translation>Under 1,000 €: recorded as an expense, not as a fixed asset (no depreciation).</translation>
    </message>
</context>
<context>
    <name>ItemEditor</name>
    <message>
        <source>New item</source>
        <translation>New item</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Other barcodes</source>
        <translation>Other barcodes</translation>
    </message>
    <message>
        <source>Separate with commas. For a pack: 6*code (scanning adds 6).</source>
        <translation>Separate with commas. For a pack: 6*code (scanning adds 6).</translation>
    </message>
    <message>
        <source>Group in the till</source>
        <translation>Group in the till</translation>
    </message>
    <message>
        <source>Coffee, Drinks, Pizza… the till&apos;s buttons</source>
        <translation>Coffee, Drinks, Pizza… the till&apos;s buttons</translation>
    </message>
    <message>
        <source>Nowhere (sold as is)</source>
        <translation>Nowhere (sold as is)</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Kitchen</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Prepared at</source>
        <translation>Prepared at</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>Sale price</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>Purchase price</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>From the unit word</source>
        <translation>From the unit word</translation>
    </message>
    <message>
        <source>ATK unit</source>
        <translation>ATK unit</translation>
    </message>
    <message>
        <source>ATK category</source>
        <translation>ATK category</translation>
    </message>
    <message>
        <source>VAT rate</source>
        <translation>VAT rate</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Track stock</source>
        <translation>Track stock</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>On the coupon: </source>
        <translation>On the coupon: </translation>
    </message>
    <message>
        <source>The item was not saved: </source>
        <translation>The item was not saved: </translation>
    </message>
</context>
<context>
    <name>ItemsScreen</name>
    <message>
        <source>Downloaded </source>
        <translation>Downloaded </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Stock list (Excel)</source>
        <translation>Stock list (Excel)</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>New item</translation>
    </message>
    <message>
        <source>Items &amp; services</source>
        <translation>Items &amp; services</translation>
    </message>
    <message>
        <source>Stock card</source>
        <translation>Stock card</translation>
    </message>
    <message>
        <source>Open card</source>
        <translation>Open card</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>No items yet</translation>
    </message>
</context>
<context>
    <name>LeaseEditor</name>
    <message>
        <source>New lease</source>
        <translation>New lease</translation>
    </message>
    <message>
        <source>Landlord</source>
        <translation>Landlord</translation>
    </message>
    <message>
        <source>Premises or object</source>
        <translation>Premises or object</translation>
    </message>
    <message>
        <source>Monthly rent</source>
        <translation>Monthly rent</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Withhold 9 % for ATK</source>
        <translation>Withhold 9 % for ATK</translation>
    </message>
    <message>
        <source>On for a private landlord; off when the landlord is a business that invoices.</source>
        <translation>On for a private landlord; off when the landlord is a business that invoices.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>The lease was not saved: </source>
        <translation>The lease was not saved: </translation>
    </message>
</context>
<context>
    <name>LeaveDialogs</name>
    <message>
        <source>Save and print</source>
        <translation>Save and print</translation>
    </message>
    <message>
        <source>Sick leave</source>
        <translation>Sick leave</translation>
    </message>
    <message>
        <source>Compassionate leave</source>
        <translation>Compassionate leave</translation>
    </message>
    <message>
        <source>Parental leave</source>
        <translation>Parental leave</translation>
    </message>
    <message>
        <source>Unpaid leave</source>
        <translation>Unpaid leave</translation>
    </message>
    <message>
        <source>Annual leave</source>
        <translation>Annual leave</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Approved with changes</source>
        <translation>Approved with changes</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message numerus="yes">
        <source>%n working days</source>
        <translation>
            <numerusform>%n working day</numerusform>
            <numerusform>%n working days</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave request</source>
        <translation>Leave request</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Kind of leave</source>
        <translation>Kind of leave</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>The leave request was not saved: </source>
        <translation>The leave request was not saved: </translation>
    </message>
    <message>
        <source>Leave decision</source>
        <translation>Leave decision</translation>
    </message>
    <message>
        <source>Approved as requested</source>
        <translation>Approved as requested</translation>
    </message>
    <message>
        <source>Not approved as requested (other dates)</source>
        <translation>Not approved as requested (other dates)</translation>
    </message>
    <message>
        <source>Request rejected</source>
        <translation>Request rejected</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>The decision was not saved: </source>
        <translation>The decision was not saved: </translation>
    </message>
    <message>
        <source>The leave request was not deleted: </source>
        <translation>The leave request was not deleted: </translation>
    </message>
    <message>
        <source>%1 of %2 days of annual leave left this year</source>
        <translation>%1 of %2 days of annual leave left this year</translation>
    </message>
</context>
<context>
    <name>LeavesSection</name>
    <message>
        <source>Leave request</source>
        <translation>Leave request</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Annual days used </source>
        <translation>Annual days used </translation>
    </message>
    <message>
        <source>Annual days left</source>
        <translation>Annual days left</translation>
    </message>
    <message>
        <source>On leave today</source>
        <translation>On leave today</translation>
    </message>
    <message>
        <source>Sick today</source>
        <translation>Sick today</translation>
    </message>
    <message>
        <source>Art. 32: at least 4 weeks, +1 day per 5 years of service; art. 37.6: at least 10 consecutive working days, the rest by 30 June of the next year; art. 59: sick leave up to 20 working days a year at 100 %.</source>
        <translation>Art. 32: at least 4 weeks, +1 day per 5 years of service; art. 37.6: at least 10 consecutive working days, the rest by 30 June of the next year; art. 59: sick leave up to 20 working days a year at 100 %.</translation>
    </message>
    <message>
        <source>No leave requests yet. The employee&apos;s request goes on page one, the decision on page two.</source>
        <translation>No leave requests yet. The employee&apos;s request goes on page one, the decision on page two.</translation>
    </message>
    <message>
        <source>Print request and decision</source>
        <translation>Print request and decision</translation>
    </message>
</context>
<context>
    <name>LedgerScreen</name>
    <message>
        <source>Manual entry</source>
        <translation>Manual entry</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Ledger</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>General ledger</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Chart of accounts</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>Entry posted</translation>
    </message>
</context>
<context>
    <name>LetterheadCard</name>
    <message>
        <source>That file is not an image.</source>
        <translation>That file is not an image.</translation>
    </message>
    <message>
        <source>No logo yet. PNG or JPEG, up to 1 MB.</source>
        <translation>No logo yet. PNG or JPEG, up to 1 MB.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Change logo</source>
        <translation>Change logo</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Add logo</translation>
    </message>
    <message>
        <source>The image is larger than 1 MB.</source>
        <translation>The image is larger than 1 MB.</translation>
    </message>
</context>
<context>
    <name>LineEditor</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Discount %</translation>
    </message>
    <message>
        <source>VAT rate</source>
        <translation>VAT rate</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Remove line</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>Batch (lot)</source>
        <translation>Batch (lot)</translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation>Serial no.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Linked to the item</source>
        <translation>Linked to the item</translation>
    </message>
    <message>
        <source>In stock: </source>
        <translation>In stock: </translation>
    </message>
    <message>
        <source>Linked to the item list: this purchase adds to its stock.</source>
        <translation>Linked to the item list: this purchase adds to its stock.</translation>
    </message>
    <message>
        <source>Create item </source>
        <translation>Create item </translation>
    </message>
    <message>
        <source>Out of stock</source>
        <translation>Out of stock</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Invoice for Blerja</source>
        <translation>Invoice for Blerja</translation>
    </message>
    <message>
        <source>Create an invoice from Alfa for Blerja Sh.p.k., consulting, 100 €</source>
        <translation>Create an invoice from Alfa for Blerja Sh.p.k., consulting, 100 €</translation>
    </message>
    <message>
        <source>Invoice F-2026-0042 is created: 100.00 € net and 18.00 € VAT, 118.00 € in all. Payment is due on 04.04.2026. I did not e-mail it, as you asked.</source>
        <translation>Invoice F-2026-0042 is created: 100.00 € net and 18.00 € VAT, 118.00 € in all. Payment is due on 04.04.2026. I did not e-mail it, as you asked.</translation>
    </message>
    <message>
        <source>VAT due date for February</source>
        <translation>VAT due date for February</translation>
    </message>
    <message>
        <source>E-mail it</source>
        <translation>E-mail it</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Consulting</translation>
    </message>
</context>
<context>
    <name>ManualEntryForm</name>
    <message>
        <source>Manual entry</source>
        <translation>Manual entry</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Add line</translation>
    </message>
    <message>
        <source>Debit and credit must be equal</source>
        <translation>Debit and credit must be equal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>The journal could not be read: </source>
        <translation>The journal could not be read: </translation>
    </message>
</context>
<context>
    <name>MessageList</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>ModulePicker</name>
    <message>
        <source>Accounting</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <source>Fiscal till (SEF)</source>
        <translation>Fiscal till (SEF)</translation>
    </message>
    <message>
        <source>Shop till</source>
        <translation>Shop till</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Venue</translation>
    </message>
    <message>
        <source>Field agent</source>
        <translation>Field agent</translation>
    </message>
    <message>
        <source>Clinic</source>
        <translation>Clinic</translation>
    </message>
    <message>
        <source>Books, VAT, declarations, payroll</source>
        <translation>Books, VAT, declarations, payroll</translation>
    </message>
    <message>
        <source>Fiscal receipts and the ATK reports</source>
        <translation>Fiscal receipts and the ATK reports</translation>
    </message>
    <message>
        <source>The shop&apos;s till, items and stock</source>
        <translation>The shop&apos;s till, items and stock</translation>
    </message>
    <message>
        <source>Tables, orders and the kitchen</source>
        <translation>Tables, orders and the kitchen</translation>
    </message>
    <message>
        <source>Sales on the road, orders and debts</source>
        <translation>Sales on the road, orders and debts</translation>
    </message>
    <message>
        <source>Fleet, contracts and returns</source>
        <translation>Fleet, contracts and returns</translation>
    </message>
    <message>
        <source>Appointments, patients and the till</source>
        <translation>Appointments, patients and the till</translation>
    </message>
</context>
<context>
    <name>NavRail</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
</context>
<context>
    <name>NewClientWizard</name>
    <message>
        <source>New client</source>
        <translation>New client</translation>
    </message>
    <message>
        <source>Add a business to the client directory.</source>
        <translation>Add a business to the client directory.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Finances</source>
        <translation>Finances</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Who is the new client?</source>
        <translation>Who is the new client?</translation>
    </message>
    <message>
        <source>Start typing the name and pick it from the ARBK register: the NUI, town and legal form fill in. Not found? Type them yourself.</source>
        <translation>Start typing the name and pick it from the ARBK register: the NUI, town and legal form fill in. Not found? Type them yourself.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Legal form</translation>
    </message>
    <message>
        <source>No NUI yet? Continue without it</source>
        <translation>No NUI yet? Continue without it</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>Registered for VAT</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Fiscal number</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Note for Merivane</source>
        <translation>Note for Merivane</translation>
    </message>
    <message>
        <source>Anything we should know: two units, a new VAT number…</source>
        <translation>Anything we should know: two units, a new VAT number…</translation>
    </message>
    <message>
        <source>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</source>
        <translation>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Send application</source>
        <translation>Send application</translation>
    </message>
    <message>
        <source>Create client</source>
        <translation>Create client</translation>
    </message>
    <message>
        <source>Business units</source>
        <translation>Business units</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Exempt / 0 %</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <source>Application sent. The company is created once approved.</source>
        <translation>Application sent. The company is created once approved.</translation>
    </message>
    <message>
        <source>Client created</source>
        <translation>Client created</translation>
    </message>
</context>
<context>
    <name>NewDeclarationDialog</name>
    <message>
        <source>New declaration</source>
        <translation>New declaration</translation>
    </message>
    <message>
        <source>Pick the clients; each form is prepared from their data.</source>
        <translation>Pick the clients; each form is prepared from their data.</translation>
    </message>
    <message>
        <source>Search clients…</source>
        <translation>Search clients…</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quarter</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Boxes (defaults)</source>
        <translation>Boxes (defaults)</translation>
    </message>
    <message>
        <source>Declare with zero</source>
        <translation>Declare with zero</translation>
    </message>
    <message>
        <source>Declare wages with zero</source>
        <translation>Declare wages with zero</translation>
    </message>
    <message>
        <source>Services 9 %</source>
        <translation>Services 9 %</translation>
    </message>
    <message>
        <source>Trade 3 %</source>
        <translation>Trade 3 %</translation>
    </message>
    <message>
        <source>Applies to everyone selected; change a single one in the list afterwards.</source>
        <translation>Applies to everyone selected; change a single one in the list afterwards.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>not needed</source>
        <translation>not needed</translation>
    </message>
    <message>
        <source>No client needs this form.</source>
        <translation>No client needs this form.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>The clients&apos; records could not be read: </source>
        <translation>The clients&apos; records could not be read: </translation>
    </message>
    <message>
        <source>Replace submitted declarations?</source>
        <translation>Replace submitted declarations?</translation>
    </message>
    <message>
        <source>These are submitted already and would be replaced by new drafts:</source>
        <translation>These are submitted already and would be replaced by new drafts:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Preparing stopped at %1: %2. Declarations prepared before it: %3.</source>
        <translation>Preparing stopped at %1: %2. Declarations prepared before it: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n declarations prepared</source>
        <translation>
            <numerusform>%n declaration prepared</numerusform>
            <numerusform>%n declarations prepared</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewPasswordScreen</name>
    <message>
        <source>Choose a new password for your account.</source>
        <translation>Choose a new password for your account.</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>Repeat the password</translation>
    </message>
    <message>
        <source>The passwords do not match</source>
        <translation>The passwords do not match</translation>
    </message>
    <message>
        <source>Save the password</source>
        <translation>Save the password</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>Password changed</translation>
    </message>
</context>
<context>
    <name>NotFoundScreen</name>
    <message>
        <source>Nothing here</source>
        <translation>Nothing here</translation>
    </message>
    <message>
        <source>The address may have changed.</source>
        <translation>The address may have changed.</translation>
    </message>
    <message>
        <source>Back to the dashboard</source>
        <translation>Back to the dashboard</translation>
    </message>
</context>
<context>
    <name>NotInOfficeState</name>
    <message>
        <source>Companies</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>This client is not in your office.</source>
        <translation>This client is not in your office.</translation>
    </message>
</context>
<context>
    <name>OperationForm</name>
    <message>
        <source>Opening balances</source>
        <translation>Opening balances</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Moving money</source>
        <translation>Moving money</translation>
    </message>
    <message>
        <source>Advance received</source>
        <translation>Advance received</translation>
    </message>
    <message>
        <source>Advance paid</source>
        <translation>Advance paid</translation>
    </message>
    <message>
        <source>Year-end closing</source>
        <translation>Year-end closing</translation>
    </message>
    <message>
        <source>Account balances on the first day in Merivane. Any difference goes to 3100.</source>
        <translation>Account balances on the first day in Merivane. Any difference goes to 3100.</translation>
    </message>
    <message>
        <source>What a partner owes us and what we owe them cancel out.</source>
        <translation>What a partner owes us and what we owe them cancel out.</translation>
    </message>
    <message>
        <source>Money from the till to the bank or back.</source>
        <translation>Money from the till to the bank or back.</translation>
    </message>
    <message>
        <source>A buyer pays before the invoice.</source>
        <translation>A buyer pays before the invoice.</translation>
    </message>
    <message>
        <source>We pay a supplier before their invoice.</source>
        <translation>We pay a supplier before their invoice.</translation>
    </message>
    <message>
        <source>The year&apos;s revenue and expenses are closed to 3200, profit or loss of the year.</source>
        <translation>The year&apos;s revenue and expenses are closed to 3200, profit or loss of the year.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Paid through</source>
        <translation>Paid through</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Choose two different accounts.</source>
        <translation>Choose two different accounts.</translation>
    </message>
    <message>
        <source>This year has no revenue or expenses to close.</source>
        <translation>This year has no revenue or expenses to close.</translation>
    </message>
    <message>
        <source>This year was closed before; the new entry replaces the old one.</source>
        <translation>This year was closed before; the new entry replaces the old one.</translation>
    </message>
</context>
<context>
    <name>OperationsScreen</name>
    <message>
        <source>Accounting operations</source>
        <translation>Accounting operations</translation>
    </message>
    <message>
        <source>Postings with no invoice: opening balances, offsets, transfers, advances and the year-end closing.</source>
        <translation>Postings with no invoice: opening balances, offsets, transfers, advances and the year-end closing.</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Posted</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>Entry posted</translation>
    </message>
</context>
<context>
    <name>Partner</name>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
</context>
<context>
    <name>PartnerEditor</name>
    <message>
        <source>New partner</source>
        <translation>New partner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Private individual (no NUI)</source>
        <translation>Private individual (no NUI)</translation>
    </message>
    <message>
        <source>Fiscal number</source>
        <translation>Fiscal number</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Payment term (days)</source>
        <translation>Payment term (days)</translation>
    </message>
    <message>
        <source>Buyer&apos;s documents</source>
        <translation>Buyer&apos;s documents</translation>
    </message>
    <message>
        <source>ID number</source>
        <translation>ID number</translation>
    </message>
    <message>
        <source>Licence no.</source>
        <translation>Licence no.</translation>
    </message>
    <message>
        <source>Documents shown</source>
        <translation>Documents shown</translation>
    </message>
    <message>
        <source>The partner was not saved: </source>
        <translation>The partner was not saved: </translation>
    </message>
</context>
<context>
    <name>PartnerPicker</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No partners yet. Type a name to create one.</source>
        <translation>No partners yet. Type a name to create one.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Private person (no NUI)</source>
        <translation>Private person (no NUI)</translation>
    </message>
    <message>
        <source>VAT number</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>ID number</source>
        <translation>ID number</translation>
    </message>
    <message>
        <source>Licence no.</source>
        <translation>Licence no.</translation>
    </message>
    <message>
        <source>Documents shown</source>
        <translation>Documents shown</translation>
    </message>
    <message>
        <source>Create and select</source>
        <translation>Create and select</translation>
    </message>
    <message>
        <source>New customer or supplier</source>
        <translation>New customer or supplier</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Choose or create</source>
        <translation>Choose or create</translation>
    </message>
    <message>
        <source>The partner was not created: </source>
        <translation>The partner was not created: </translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
</context>
<context>
    <name>PartnersScreen</name>
    <message>
        <source>New partner</source>
        <translation>New partner</translation>
    </message>
    <message>
        <source>Customers &amp; suppliers</source>
        <translation>Customers &amp; suppliers</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Open card</source>
        <translation>Open card</translation>
    </message>
    <message>
        <source>No partners yet</source>
        <translation>No partners yet</translation>
    </message>
</context>
<context>
    <name>PayrollActions</name>
    <message>
        <source>Payroll posted to the ledger</source>
        <translation>Payroll posted to the ledger</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Downloaded </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
    <message>
        <source>The change was not saved.</source>
        <translation>The change was not saved.</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Personal number</source>
        <translation>Personal number</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Import employees from Excel or CSV</source>
        <translation>Import employees from Excel or CSV</translation>
    </message>
    <message>
        <source>One row per employee: name, personal number, position, gross salary, IBAN, start date. The first row holds the headers; their order does not matter. Download the template to see the layout.</source>
        <translation>One row per employee: name, personal number, position, gross salary, IBAN, start date. The first row holds the headers; their order does not matter. Download the template to see the layout.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows imported</source>
        <translation>
            <numerusform>%n row imported</numerusform>
            <numerusform>%n rows imported</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PayrollScreen</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>not in this month&apos;s payroll</source>
        <translation>not in this month&apos;s payroll</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Gross salary</translation>
    </message>
    <message>
        <source>Trusti 5&#xa0;% (employee)</source>
        <translation>Trusti 5&#xa0;% (employee)</translation>
    </message>
    <message>
        <source>Income tax</source>
        <translation>Income tax</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Trusti 5&#xa0;% (employer)</source>
        <translation>Trusti 5&#xa0;% (employer)</translation>
    </message>
    <message>
        <source>Employer cost</source>
        <translation>Employer cost</translation>
    </message>
    <message>
        <source>The employees could not be read: </source>
        <translation>The employees could not be read: </translation>
    </message>
    <message>
        <source>The payslips could not be read: </source>
        <translation>The payslips could not be read: </translation>
    </message>
    <message>
        <source>Bank list (net salaries, Excel)</source>
        <translation>Bank list (net salaries, Excel)</translation>
    </message>
    <message>
        <source>No employees yet</source>
        <translation>No employees yet</translation>
    </message>
    <message>
        <source>Salary calculator</source>
        <translation>Salary calculator</translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Import list</translation>
    </message>
    <message>
        <source>New employee</source>
        <translation>New employee</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>Gross → Trusti 5&#xa0;% → income tax → net. Employer adds 5&#xa0;%.</source>
        <translation>Gross → Trusti 5&#xa0;% → income tax → net. Employer adds 5&#xa0;%.</translation>
    </message>
    <message>
        <source>Run payroll for %1</source>
        <translation>Run payroll for %1</translation>
    </message>
    <message>
        <source>Add %1 to the payroll of %2</source>
        <translation>Add %1 to the payroll of %2</translation>
    </message>
    <message>
        <source>Payroll posted to the ledger</source>
        <translation>Payroll posted to the ledger</translation>
    </message>
    <message>
        <source>WM/CM form totals</source>
        <translation>WM/CM form totals</translation>
    </message>
</context>
<context>
    <name>PayrollTexts</name>
    <message>
        <source>Primary (brackets 0 / 8 / 10&#xa0;%)</source>
        <translation>Primary (brackets 0 / 8 / 10&#xa0;%)</translation>
    </message>
    <message>
        <source>Secondary (flat 10&#xa0;%)</source>
        <translation>Secondary (flat 10&#xa0;%)</translation>
    </message>
    <message>
        <source>Main job: 5&#xa0;% pension, then 0&#xa0;% up to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above (Law 08/L-142).</source>
        <translation>Main job: 5&#xa0;% pension, then 0&#xa0;% up to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above (Law 08/L-142).</translation>
    </message>
    <message>
        <source>Second job: 5&#xa0;% pension, then 10&#xa0;% on everything, no tax-free band.</source>
        <translation>Second job: 5&#xa0;% pension, then 10&#xa0;% on everything, no tax-free band.</translation>
    </message>
    <message>
        <source>Law 08/L-142 on personal income tax: 0&#xa0;% up to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above, after the 5&#xa0;% pension contribution; before 23 August 2024: 0&#xa0;% up to 80&#xa0;€, 4&#xa0;% to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above. Law 04/L-101 on pension funds: 5&#xa0;% + 5&#xa0;%. Same as ATK&apos;s calculator.</source>
        <translation>Law 08/L-142 on personal income tax: 0&#xa0;% up to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above, after the 5&#xa0;% pension contribution; before 23 August 2024: 0&#xa0;% up to 80&#xa0;€, 4&#xa0;% to 250&#xa0;€, 8&#xa0;% to 450&#xa0;€, 10&#xa0;% above. Law 04/L-101 on pension funds: 5&#xa0;% + 5&#xa0;%. Same as ATK&apos;s calculator.</translation>
    </message>
</context>
<context>
    <name>PdfService</name>
    <message>
        <source>These characters have no font on this computer and will not print: %1</source>
        <translation>These characters have no font on this computer and will not print: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>The file was not saved: %1</source>
        <translation>The file was not saved: %1</translation>
    </message>
</context>
<context>
    <name>PeriodClosing</name>
    <message>
        <source>To process</source>
        <translation>To process</translation>
    </message>
    <message>
        <source>In review</source>
        <translation>In review</translation>
    </message>
    <message>
        <source>Ready to file</source>
        <translation>Ready to file</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Submitted</translation>
    </message>
</context>
<context>
    <name>PhotoToExcelScreen</name>
    <message>
        <source>Download Excel</source>
        <translation>Download Excel</translation>
    </message>
    <message>
        <source>Photo to Excel</source>
        <translation>Photo to Excel</translation>
    </message>
    <message>
        <source>Pull the lines out of invoice photos into Excel</source>
        <translation>Pull the lines out of invoice photos into Excel</translation>
    </message>
    <message>
        <source>Add photos</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <source>No sheet yet</source>
        <translation>No sheet yet</translation>
    </message>
    <message>
        <source>Add photos of invoices; the lines read from them are listed here and downloaded as one Excel.</source>
        <translation>Add photos of invoices; the lines read from them are listed here and downloaded as one Excel.</translation>
    </message>
    <message>
        <source>Photos (JPG, PNG) or PDFs of invoices, several at once. Each one is read for %1 and counts against the monthly quota; nothing is saved to the books, you get the Excel.</source>
        <translation>Photos (JPG, PNG) or PDFs of invoices, several at once. Each one is read for %1 and counts against the monthly quota; nothing is saved to the books, you get the Excel.</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</source>
        <translation>This month&apos;s %1 document reads are used up. The quota renews on the 1st.</translation>
    </message>
    <message>
        <source>%1 read, %2 not recognised</source>
        <translation>%1 read, %2 not recognised</translation>
    </message>
    <message>
        <source>Downloaded %1</source>
        <translation>Downloaded %1</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
</context>
<context>
    <name>PickTable</name>
    <message>
        <source>The file could not be read. </source>
        <translation>The file could not be read. </translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Spreadsheets</translation>
    </message>
</context>
<context>
    <name>Posting</name>
    <message>
        <source>The journal entry was not saved: the debit %1 does not equal the credit %2. Check the document&apos;s amounts.</source>
        <translation>The journal entry was not saved: the debit %1 does not equal the credit %2. Check the document&apos;s amounts.</translation>
    </message>
</context>
<context>
    <name>ProduceBookDialog</name>
    <message>
        <source>Produce book</source>
        <translation>Produce book</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Load the rows and produce the official layout, monthly or quarterly.</source>
        <translation>Load the rows and produce the official layout, monthly or quarterly.</translation>
    </message>
    <message>
        <source>Both books</source>
        <translation>Both books</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Choose the client</source>
        <translation>Choose the client</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>One book for each. With the quarterly division the months chosen set the quarters.</source>
        <translation>One book for each. With the quarterly division the months chosen set the quarters.</translation>
    </message>
    <message>
        <source>Source of the rows</source>
        <translation>Source of the rows</translation>
    </message>
    <message>
        <source>From registered invoices</source>
        <translation>From registered invoices</translation>
    </message>
    <message>
        <source>From documents</source>
        <translation>From documents</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Produce</source>
        <translation>Produce</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>An Excel or CSV list: date, number, partner, NUI, VAT number and the bases by rate (18 %, 8 %, exempt) or a total. It is mapped into the ATK columns.</source>
        <translation>An Excel or CSV list: date, number, partner, NUI, VAT number and the bases by rate (18 %, 8 %, exempt) or a total. It is mapped into the ATK columns.</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Exempt / 0 %</translation>
    </message>
    <message>
        <source>The invoices on file for the client, in the %1 layout.</source>
        <translation>The invoices on file for the client, in the %1 layout.</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>Producing stopped: %1. Books stored before the error: %2.</source>
        <translation>Producing stopped: %1. Books stored before the error: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n books produced</source>
        <translation>
            <numerusform>%n book produced</numerusform>
            <numerusform>%n books produced</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>File Folder</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directory:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Find Directory</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Go forward</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Parent Directory</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Go to the parent directory</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Create New Folder</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Create a New Folder</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;New Folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detail View</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Change to list view mode</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Change to detail view mode</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidebar</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>List of places and bookmarks</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Recent Places</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Show &amp;hidden files</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Show </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File not found.
Please verify the correct file name was given.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Directory not found.
Please verify the correct directory name was given.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Are you sure you want to delete &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Could not delete directory.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date Modified</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>My Computer</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Close without Saving</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Enter a value:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Show Details...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Hide Details...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Page size:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Paper source:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Reverse landscape</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Reverse portrait</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>top margin</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>left margin</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>right margin</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>bottom margin</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Page Layout</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Page order:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Pages per sheet:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeters (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inches (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Points (pt)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Options &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Options &lt;&lt;</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Print To File ...</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Write PDF file</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Local file</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>All Pages</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Odd Pages</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Even Pages</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Invalid Pages Definition</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 already exists.
Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 is a directory.
Please choose a different file name.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>File %1 is not writable.
Please choose a different file name.</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Print to File (PDF)</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Fit page</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Show single page</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Show facing pages</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Show overview of all pages</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>P&amp;roperties</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Output &amp;file:</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Scroll here</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Left edge</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Right edge</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Page left</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Page up</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Page right</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Page down</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Scroll left</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Scroll up</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scroll right</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Scroll down</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copy &amp;Link Location</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>RailToggle</name>
    <message>
        <source>Expand menu</source>
        <translation>Expand menu</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Collapse menu</translation>
    </message>
</context>
<context>
    <name>ReceiptTexts</name>
    <message>
        <source>TAXPAYER</source>
        <translation>TAXPAYER</translation>
    </message>
    <message>
        <source>UNIT NAME</source>
        <translation>UNIT NAME</translation>
    </message>
    <message>
        <source>UNIT NUMBER</source>
        <translation>UNIT NUMBER</translation>
    </message>
    <message>
        <source>UNIT ADDRESS</source>
        <translation>UNIT ADDRESS</translation>
    </message>
    <message>
        <source>CITY</source>
        <translation>CITY</translation>
    </message>
    <message>
        <source>PHONE</source>
        <translation>PHONE</translation>
    </message>
    <message>
        <source>NF-NUI</source>
        <translation>NF-NUI</translation>
    </message>
    <message>
        <source>VAT NUMBER</source>
        <translation>VAT NUMBER</translation>
    </message>
    <message>
        <source>EMPLOYEE NAME</source>
        <translation>EMPLOYEE NAME</translation>
    </message>
    <message>
        <source>FISCAL RECEIPT</source>
        <translation>FISCAL RECEIPT</translation>
    </message>
    <message>
        <source>CANCELLED FISCAL RECEIPT</source>
        <translation>CANCELLED FISCAL RECEIPT</translation>
    </message>
    <message>
        <source>FISCAL RETURN RECEIPT</source>
        <translation>FISCAL RETURN RECEIPT</translation>
    </message>
    <message>
        <source>COPY OF RECEIPT</source>
        <translation>COPY OF RECEIPT</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>FISCAL RECEIPT NO.</source>
        <translation>FISCAL RECEIPT NO.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>CANCELLATION REASON</source>
        <translation>CANCELLATION REASON</translation>
    </message>
    <message>
        <source>RETURNS FISCAL RECEIPT NO.</source>
        <translation>RETURNS FISCAL RECEIPT NO.</translation>
    </message>
    <message>
        <source>ITEM</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>QTY X PRICE</source>
        <translation>QTY X PRICE</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>AMOUNT</translation>
    </message>
    <message>
        <source>TOTAL TO PAY</source>
        <translation>TOTAL TO PAY</translation>
    </message>
    <message>
        <source>PAYMENT METHOD</source>
        <translation>PAYMENT METHOD</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>CASH</translation>
    </message>
    <message>
        <source>CARD</source>
        <translation>CARD</translation>
    </message>
    <message>
        <source>VOUCHER</source>
        <translation>VOUCHER</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>CHEQUE</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>OTHER</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>no VAT</source>
        <translation>no VAT</translation>
    </message>
    <message>
        <source>TOTAL WITHOUT VAT</source>
        <translation>TOTAL WITHOUT VAT</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>DISCOUNT</translation>
    </message>
    <message>
        <source>ITEMS</source>
        <translation>ITEMS</translation>
    </message>
    <message>
        <source>DATE AND TIME</source>
        <translation>DATE AND TIME</translation>
    </message>
    <message>
        <source>SEF IDENTIFICATION NO.</source>
        <translation>SEF IDENTIFICATION NO.</translation>
    </message>
    <message>
        <source>ATK TRANSACTION</source>
        <translation>ATK TRANSACTION</translation>
    </message>
    <message>
        <source>DAILY FISCAL RECEIPT NO.</source>
        <translation>DAILY FISCAL RECEIPT NO.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Thank you!</translation>
    </message>
</context>
<context>
    <name>RentCalendar</name>
    <message>
        <source>No vehicles yet</source>
        <translation>No vehicles yet</translation>
    </message>
    <message>
        <source>Add the first car, then set its class and list price.</source>
        <translation>Add the first car, then set its class and list price.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>In service</source>
        <translation>In service</translation>
    </message>
    <message>
        <source>Tap a free day to reserve; tap a bar to open the contract.</source>
        <translation>Tap a free day to reserve; tap a bar to open the contract.</translation>
    </message>
</context>
<context>
    <name>RentDashboard</name>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Rented</source>
        <translation>Rented</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Utilization</source>
        <translation>Utilization</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>last month %1</source>
        <translation>last month %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cars are not back on time</source>
        <translation>
            <numerusform>%n car is not back on time</numerusform>
            <numerusform>%n cars are not back on time</numerusform>
        </translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Handovers today</source>
        <translation>Handovers today</translation>
    </message>
    <message>
        <source>Returns today</source>
        <translation>Returns today</translation>
    </message>
</context>
<context>
    <name>RentDialogs</name>
    <message>
        <source>Hand over the car</source>
        <translation>Hand over the car</translation>
    </message>
    <message>
        <source>The car goes out now: km, fuel and condition at handover go on the contract.</source>
        <translation>The car goes out now: km, fuel and condition at handover go on the contract.</translation>
    </message>
    <message>
        <source>Handover</source>
        <translation>Handover</translation>
    </message>
    <message>
        <source>Km at handover</source>
        <translation>Km at handover</translation>
    </message>
    <message>
        <source>Fuel at handover</source>
        <translation>Fuel at handover</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Condition and equipment at handover</source>
        <translation>Condition and equipment at handover</translation>
    </message>
    <message>
        <source>Save and print the contract</source>
        <translation>Save and print the contract</translation>
    </message>
    <message>
        <source>Return the car</source>
        <translation>Return the car</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Returned</translation>
    </message>
    <message>
        <source>Km at return</source>
        <translation>Km at return</translation>
    </message>
    <message>
        <source>Km at handover %1</source>
        <translation>Km at handover %1</translation>
    </message>
    <message>
        <source>Fuel at return</source>
        <translation>Fuel at return</translation>
    </message>
    <message>
        <source>Condition at return</source>
        <translation>Condition at return</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>What the extras are for (fuel, damage, delay)</source>
        <translation>What the extras are for (fuel, damage, delay)</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Close the contract and issue the coupon</source>
        <translation>Close the contract and issue the coupon</translation>
    </message>
    <message>
        <source>%1 km over the limit</source>
        <translation>%1 km over the limit</translation>
    </message>
    <message>
        <source>A paid sales invoice is written for %1 (%2 × %3, plus extras).</source>
        <translation>A paid sales invoice is written for %1 (%2 × %3, plus extras).</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>The fiscal coupon goes to ATK: the business has a fiscal device.</source>
        <translation>The fiscal coupon goes to ATK: the business has a fiscal device.</translation>
    </message>
    <message>
        <source>The deposit of %1 goes back to the customer.</source>
        <translation>The deposit of %1 goes back to the customer.</translation>
    </message>
    <message>
        <source>The car is free again; the return time goes into the contract book.</source>
        <translation>The car is free again; the return time goes into the contract book.</translation>
    </message>
    <message>
        <source>Contract %1 closed; the sale is saved, but the fiscal receipt failed: %2</source>
        <translation>Contract %1 closed; the sale is saved, but the fiscal receipt failed: %2</translation>
    </message>
    <message>
        <source>Contract %1 closed; the sale is in the books, no fiscal device.</source>
        <translation>Contract %1 closed; the sale is in the books, no fiscal device.</translation>
    </message>
    <message>
        <source>Contract %1 closed, coupon %2.</source>
        <translation>Contract %1 closed, coupon %2.</translation>
    </message>
</context>
<context>
    <name>RentScreen</name>
    <message>
        <source>Withholding tax</source>
        <translation>Withholding tax</translation>
    </message>
    <message>
        <source>Rent posted</source>
        <translation>Rent posted</translation>
    </message>
    <message>
        <source>The rent was not posted: </source>
        <translation>The rent was not posted: </translation>
    </message>
    <message>
        <source>New lease</source>
        <translation>New lease</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>Leases, the monthly rent run and the 9 % withheld for ATK (WR).</source>
        <translation>Leases, the monthly rent run and the 9 % withheld for ATK (WR).</translation>
    </message>
    <message>
        <source>Post rent for </source>
        <translation>Post rent for </translation>
    </message>
    <message>
        <source>Also posts %1, not posted yet.</source>
        <translation>Also posts %1, not posted yet.</translation>
    </message>
    <message>
        <source>Also posts %1 earlier months not posted yet, from %2.</source>
        <translation>Also posts %1 earlier months not posted yet, from %2.</translation>
    </message>
    <message>
        <source>No leases yet</source>
        <translation>No leases yet</translation>
    </message>
    <message>
        <source>Add the premises or vehicles the company rents. Rent to a private person carries 9 % withholding; the app posts it and prepares WR.</source>
        <translation>Add the premises or vehicles the company rents. Rent to a private person carries 9 % withholding; the app posts it and prepares WR.</translation>
    </message>
    <message>
        <source>WR totals</source>
        <translation>WR totals</translation>
    </message>
    <message>
        <source>Rent agreed</source>
        <translation>Rent agreed</translation>
    </message>
    <message>
        <source>Net to the landlord</source>
        <translation>Net to the landlord</translation>
    </message>
    <message>
        <source>The 9 % withheld is declared and paid to ATK on the WR form by the 15th of the following month. The landlord receives the net amount.</source>
        <translation>The 9 % withheld is declared and paid to ATK on the WR form by the 15th of the following month. The landlord receives the net amount.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>No withholding (business landlord)</source>
        <translation>No withholding (business landlord)</translation>
    </message>
    <message>
        <source>posted through</source>
        <translation>posted through</translation>
    </message>
</context>
<context>
    <name>RentSettingsPage</name>
    <message>
        <source>Discount in %</source>
        <translation>Discount in %</translation>
    </message>
    <message>
        <source>Seasonal price</source>
        <translation>Seasonal price</translation>
    </message>
    <message>
        <source>All vehicles</source>
        <translation>All vehicles</translation>
    </message>
    <message>
        <source>/day</source>
        <translation>/day</translation>
    </message>
    <message>
        <source>Min. days</source>
        <translation>Min. days</translation>
    </message>
    <message>
        <source>Standard deposit</source>
        <translation>Standard deposit</translation>
    </message>
    <message>
        <source>Km included per day (0 = unlimited)</source>
        <translation>Km included per day (0 = unlimited)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>No locations yet: the company&apos;s city is used.</source>
        <translation>No locations yet: the company&apos;s city is used.</translation>
    </message>
    <message>
        <source>Add location</source>
        <translation>Add location</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>No extras yet.</source>
        <translation>No extras yet.</translation>
    </message>
    <message>
        <source>Add extra</source>
        <translation>Add extra</translation>
    </message>
    <message>
        <source>Price per day</source>
        <translation>Price per day</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Rules for one car beat rules for a class, which beat rules for all cars. Discounts need a minimum of days; seasonal prices need a period.</source>
        <translation>Rules for one car beat rules for a class, which beat rules for all cars. Discounts need a minimum of days; seasonal prices need a period.</translation>
    </message>
    <message>
        <source>No rules yet: every car goes at its list price.</source>
        <translation>No rules yet: every car goes at its list price.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Add rule</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Valid from</source>
        <translation>Valid from</translation>
    </message>
    <message>
        <source>Valid to</source>
        <translation>Valid to</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>Discount (%)</translation>
    </message>
    <message>
        <source>Price rules</source>
        <translation>Price rules</translation>
    </message>
    <message>
        <source>Handover</source>
        <translation>Handover</translation>
    </message>
    <message>
        <source>Agreed return</source>
        <translation>Agreed return</translation>
    </message>
    <message>
        <source>Test quote</source>
        <translation>Test quote</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Per day</translation>
    </message>
    <message>
        <source>Once per contract</source>
        <translation>Once per contract</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Rate: </source>
        <translation>Rate: </translation>
    </message>
    <message>
        <source>e.g. Summer 2027</source>
        <translation>e.g. Summer 2027</translation>
    </message>
</context>
<context>
    <name>RentShared</name>
    <message numerus="yes">
        <source>%n days × </source>
        <translation>
            <numerusform>%n day × </numerusform>
            <numerusform>%n days × </numerusform>
        </translation>
    </message>
    <message>
        <source>Discount %1 %</source>
        <translation>Discount %1 %</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RentTones</name>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Rented until %1</source>
        <translation>Rented until %1</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>In service until %1</source>
        <translation>In service until %1</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>RentacarController</name>
    <message>
        <source>The rental %1 is not open: it was closed or cancelled already.</source>
        <translation>The rental %1 is not open: it was closed or cancelled already.</translation>
    </message>
    <message>
        <source>The car %1 has been sold or disposed of already; it is not sold again.</source>
        <translation>The car %1 has been sold or disposed of already; it is not sold again.</translation>
    </message>
</context>
<context>
    <name>RentacarScreen</name>
    <message>
        <source>What the law asks</source>
        <translation>What the law asks</translation>
    </message>
    <message>
        <source>New vehicle</source>
        <translation>New vehicle</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Rent out</source>
        <translation>Rent out</translation>
    </message>
    <message>
        <source>The fleet, the contracts and a fiscal coupon for every rental.</source>
        <translation>The fleet, the contracts and a fiscal coupon for every rental.</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Fleet</translation>
    </message>
    <message>
        <source>Contracts</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
</context>
<context>
    <name>RentalEditor</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Hand over now</source>
        <translation>Hand over now</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>/day</source>
        <translation>/day</translation>
    </message>
    <message>
        <source>Price per day</source>
        <translation>Price per day</translation>
    </message>
    <message>
        <source>Handover</source>
        <translation>Handover</translation>
    </message>
    <message>
        <source>Agreed return</source>
        <translation>Agreed return</translation>
    </message>
    <message>
        <source>Pickup place</source>
        <translation>Pickup place</translation>
    </message>
    <message>
        <source>Return place</source>
        <translation>Return place</translation>
    </message>
    <message>
        <source>Customer (driver)</source>
        <translation>Customer (driver)</translation>
    </message>
    <message>
        <source>Personal number</source>
        <translation>Personal number</translation>
    </message>
    <message>
        <source>Driver&apos;s licence no.</source>
        <translation>Driver&apos;s licence no.</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Second driver</source>
        <translation>Second driver</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Km limit (empty = unlimited)</source>
        <translation>Km limit (empty = unlimited)</translation>
    </message>
    <message>
        <source>Km at handover</source>
        <translation>Km at handover</translation>
    </message>
    <message>
        <source>Fuel at handover</source>
        <translation>Fuel at handover</translation>
    </message>
    <message>
        <source>Condition and equipment at handover</source>
        <translation>Condition and equipment at handover</translation>
    </message>
    <message>
        <source>May leave Kosovo</source>
        <translation>May leave Kosovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>New reservation</source>
        <translation>New reservation</translation>
    </message>
    <message>
        <source>Rent out</source>
        <translation>Rent out</translation>
    </message>
    <message>
        <source>Rate: %1</source>
        <translation>Rate: %1</translation>
    </message>
    <message>
        <source>This car is out on contract %1.</source>
        <translation>This car is out on contract %1.</translation>
    </message>
    <message>
        <source>Save the reservation</source>
        <translation>Save the reservation</translation>
    </message>
    <message>
        <source>Save and print the contract</source>
        <translation>Save and print the contract</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Required</translation>
    </message>
</context>
<context>
    <name>ReportProblemScreen</name>
    <message>
        <source>Defect / error</source>
        <translation>Defect / error</translation>
    </message>
    <message>
        <source>Wrong data</source>
        <translation>Wrong data</translation>
    </message>
    <message>
        <source>Stuck / slow</source>
        <translation>Stuck / slow</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Report a problem</translation>
    </message>
    <message>
        <source>Help us find it fast: pick the kind and describe it.</source>
        <translation>Help us find it fast: pick the kind and describe it.</translation>
    </message>
    <message>
        <source>Kind of problem</source>
        <translation>Kind of problem</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>What happened? Where did you notice it? What did you expect?</source>
        <translation>What happened? Where did you notice it? What did you expect?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Sent. We answer within a working day.</source>
        <translation>Sent. We answer within a working day.</translation>
    </message>
    <message>
        <source>Could not send: %1</source>
        <translation>Could not send: %1</translation>
    </message>
</context>
<context>
    <name>ReportScenes</name>
    <message>
        <source>Income statement (mine)</source>
        <translation>Income statement (mine)</translation>
    </message>
</context>
<context>
    <name>ReportViews</name>
    <message>
        <source>Not complete</source>
        <translation>Not complete</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Open receivables</source>
        <translation>Open receivables</translation>
    </message>
    <message>
        <source>Open payables</source>
        <translation>Open payables</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ReportsFigures</name>
    <message>
        <source>Assets equal equity and liabilities.</source>
        <translation>Assets equal equity and liabilities.</translation>
    </message>
    <message>
        <source>Difference of </source>
        <translation>Difference of </translation>
    </message>
    <message>
        <source>: check the journal for unbalanced entries.</source>
        <translation>: check the journal for unbalanced entries.</translation>
    </message>
    <message>
        <source>Prepared in the layout of the Kosovo accounting standard and IFRS for SMEs, in EUR, from the journal.</source>
        <translation>Prepared in the layout of the Kosovo accounting standard and IFRS for SMEs, in EUR, from the journal.</translation>
    </message>
    <message>
        <source>Income statement</source>
        <translation>Income statement</translation>
    </message>
    <message>
        <source>Statement of financial position</source>
        <translation>Statement of financial position</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Cash flow</translation>
    </message>
    <message>
        <source>Changes in equity</source>
        <translation>Changes in equity</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Trial balance</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Annual corporate income tax declaration (CD) · </source>
        <translation>Annual corporate income tax declaration (CD) · </translation>
    </message>
    <message>
        <source>Gross income</source>
        <translation>Gross income</translation>
    </message>
    <message>
        <source>Deductible expenses</source>
        <translation>Deductible expenses</translation>
    </message>
    <message>
        <source>Taxable profit (loss)</source>
        <translation>Taxable profit (loss)</translation>
    </message>
    <message>
        <source>Tax at 10 %</source>
        <translation>Tax at 10 %</translation>
    </message>
    <message>
        <source>Advances paid during the year (QL)</source>
        <translation>Advances paid during the year (QL)</translation>
    </message>
    <message>
        <source>Balance due with the declaration</source>
        <translation>Balance due with the declaration</translation>
    </message>
    <message>
        <source>Quarterly advance for next year (QL, by the 15th after each quarter)</source>
        <translation>Quarterly advance for next year (QL, by the 15th after each quarter)</translation>
    </message>
</context>
<context>
    <name>ReportsPage</name>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Utilization</source>
        <translation>Utilization</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>Rented days</source>
        <translation>Rented days</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Revenue</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Depreciation</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>No vehicles yet</source>
        <translation>No vehicles yet</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
</context>
<context>
    <name>ReportsScreen</name>
    <message>
        <source>Trial balance</source>
        <translation>Trial balance</translation>
    </message>
    <message>
        <source>Receivables &amp; payables</source>
        <translation>Receivables &amp; payables</translation>
    </message>
    <message>
        <source>Statement data</source>
        <translation>Statement data</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Choose dates</source>
        <translation>Choose dates</translation>
    </message>
    <message>
        <source>Compare with the previous year</source>
        <translation>Compare with the previous year</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>This quarter</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Last year</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation>Previous period</translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Downloaded </translation>
    </message>
    <message>
        <source>mine</source>
        <translation>mine</translation>
    </message>
    <message>
        <source>The form could not be deleted: </source>
        <translation>The form could not be deleted: </translation>
    </message>
</context>
<context>
    <name>ReturnDialog</name>
    <message>
        <source>Return from </source>
        <translation>Return from </translation>
    </message>
    <message>
        <source>The return goes to stock, the journal and the till in one step: the customer brings the goods, you pick how many, the money goes back.</source>
        <translation>The return goes to stock, the journal and the till in one step: the customer brings the goods, you pick how many, the money goes back.</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Taken off what the customer owes on this invoice:</source>
        <translation>Taken off what the customer owes on this invoice:</translation>
    </message>
    <message>
        <source>Refund to the customer</source>
        <translation>Refund to the customer</translation>
    </message>
    <message>
        <source>A return coupon is issued referring to </source>
        <translation>A return coupon is issued referring to </translation>
    </message>
    <message>
        <source>. The original stays in the journal as partly returned.</source>
        <translation>. The original stays in the journal as partly returned.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>of </source>
        <translation>of </translation>
    </message>
    <message>
        <source>Return items</source>
        <translation>Return items</translation>
    </message>
</context>
<context>
    <name>SalaryCalculator</name>
    <message>
        <source>Salary calculator</source>
        <translation>Salary calculator</translation>
    </message>
    <message>
        <source>Type the gross to see the net, or the net you agreed to see the gross for the contract.</source>
        <translation>Type the gross to see the net, or the net you agreed to see the gross for the contract.</translation>
    </message>
    <message>
        <source>From gross</source>
        <translation>From gross</translation>
    </message>
    <message>
        <source>From net</source>
        <translation>From net</translation>
    </message>
    <message>
        <source>Gross salary</source>
        <translation>Gross salary</translation>
    </message>
    <message>
        <source>Trusti 5 % (employee)</source>
        <translation>Trusti 5 % (employee)</translation>
    </message>
    <message>
        <source>Taxable base</source>
        <translation>Taxable base</translation>
    </message>
    <message>
        <source>Income tax</source>
        <translation>Income tax</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Trusti 5 % (employer)</source>
        <translation>Trusti 5 % (employer)</translation>
    </message>
    <message>
        <source>Employer cost</source>
        <translation>Employer cost</translation>
    </message>
</context>
<context>
    <name>SalesJournal</name>
    <message>
        <source>Sales journal</source>
        <translation>Sales journal</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
</context>
<context>
    <name>SalesJournalView</name>
    <message>
        <source>Downloaded </source>
        <translation>Downloaded </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>No invoices yet</translation>
    </message>
</context>
<context>
    <name>SefLogDialog</name>
    <message>
        <source>Export the SEF log</source>
        <translation>Export the SEF log</translation>
    </message>
    <message>
        <source>Every coupon of a period and the device configuration changes, as CSV or PDF, for ATK on request (Technical requirements art. 25).</source>
        <translation>Every coupon of a period and the device configuration changes, as CSV or PDF, for ATK on request (Technical requirements art. 25).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
</context>
<context>
    <name>SendInvoiceDialog</name>
    <message>
        <source>Send by email</source>
        <translation>Send by email</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Open in mail app</source>
        <translation>Open in mail app</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Email sent with the PDF attached.</source>
        <translation>Email sent with the PDF attached.</translation>
    </message>
</context>
<context>
    <name>SessionLinks</name>
    <message>
        <source>This link can no longer be used. Request a new one.</source>
        <translation>This link can no longer be used. Request a new one.</translation>
    </message>
</context>
<context>
    <name>SettingsAccountSection</name>
    <message>
        <source>The current password is wrong. Nothing was changed.</source>
        <translation>The current password is wrong. Nothing was changed.</translation>
    </message>
    <message>
        <source>Sign-in account</source>
        <translation>Sign-in account</translation>
    </message>
    <message>
        <source>Change the email you sign in with or set a new password. A new email takes effect once you confirm it from the message it receives.</source>
        <translation>Change the email you sign in with or set a new password. A new email takes effect once you confirm it from the message it receives.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Leave blank to keep the current one</source>
        <translation>Leave blank to keep the current one</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Needed to change the email or the password.</source>
        <translation>Needed to change the email or the password.</translation>
    </message>
    <message>
        <source>Save account</source>
        <translation>Save account</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Your books stay yours: no ads, no tracking, servers in the European Union.</source>
        <translation>Your books stay yours: no ads, no tracking, servers in the European Union.</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Terms of use</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Danger zone</translation>
    </message>
    <message>
        <source>Deletes your firm, every company and all books. Cannot be undone.</source>
        <translation>Deletes your firm, every company and all books. Cannot be undone.</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>Account updated</source>
        <translation>Account updated</translation>
    </message>
    <message>
        <source>Delete everything?</source>
        <translation>Delete everything?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Your password</translation>
    </message>
    <message>
        <source>Type the password you sign in with to confirm.</source>
        <translation>Type the password you sign in with to confirm.</translation>
    </message>
    <message>
        <source>The password is wrong. Nothing was deleted.</source>
        <translation>The password is wrong. Nothing was deleted.</translation>
    </message>
</context>
<context>
    <name>SettingsOfficeSection</name>
    <message>
        <source>Accounting office</source>
        <translation>Accounting office</translation>
    </message>
    <message>
        <source>Keep the books for other businesses too: Clients, the office board and declarations per client open up. Off, the account sees only its own business.</source>
        <translation>Keep the books for other businesses too: Clients, the office board and declarations per client open up. Off, the account sees only its own business.</translation>
    </message>
    <message>
        <source>Office profile</source>
        <translation>Office profile</translation>
    </message>
    <message>
        <source>The office name appears on reports and in emails; your name on what you sign.</source>
        <translation>The office name appears on reports and in emails; your name on what you sign.</translation>
    </message>
    <message>
        <source>Office name</source>
        <translation>Office name</translation>
    </message>
    <message>
        <source>The accounting office or the person keeping the books. It appears on reports.</source>
        <translation>The accounting office or the person keeping the books. It appears on reports.</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Tax rates in use</source>
        <translation>Tax rates in use</translation>
    </message>
    <message>
        <source>Staff console</source>
        <translation>Staff console</translation>
    </message>
    <message>
        <source>Company applications and fiscalisation requests. For the service&apos;s staff only.</source>
        <translation>Company applications and fiscalisation requests. For the service&apos;s staff only.</translation>
    </message>
    <message>
        <source>Turn office mode off?</source>
        <translation>Turn office mode off?</translation>
    </message>
    <message>
        <source>Clients, the office board and the declarations per client leave the menu. Your clients&apos; books stay; you can turn the office on again here.</source>
        <translation>Clients, the office board and the declarations per client leave the menu. Your clients&apos; books stay; you can turn the office on again here.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profile saved</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Your company shows here once its application is approved.</source>
        <translation>Your company shows here once its application is approved.</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Stamp &amp; signature</source>
        <translation>Stamp &amp; signature</translation>
    </message>
    <message>
        <source>Banks</source>
        <translation>Banks</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>This device</source>
        <translation>This device</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Your account and how the app looks.</source>
        <translation>Your account and how the app looks.</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Invoices go out from %1 with the client&apos;s address as reply-to, so answers reach the client. Sending from your own mailbox is not available yet.</source>
        <translation>Invoices go out from %1 with the client&apos;s address as reply-to, so answers reach the client. Sending from your own mailbox is not available yet.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Demo data (in memory)</source>
        <translation>Demo data (in memory)</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Email me before deadlines</source>
        <translation>Email me before deadlines</translation>
    </message>
    <message>
        <source>One email per deadline (TV, WM, WR, QL, CD) for every company of the office: a few days before and on the day. Push notifications on the phone are not available yet.</source>
        <translation>One email per deadline (TV, WM, WR, QL, CD) for every company of the office: a few days before and on the day. Push notifications on the phone are not available yet.</translation>
    </message>
    <message>
        <source>Days before the deadline</source>
        <translation>Days before the deadline</translation>
    </message>
</context>
<context>
    <name>ShellNeighbours</name>
    <message>
        <source>Ask the accountant</source>
        <translation>Ask the accountant</translation>
    </message>
</context>
<context>
    <name>SignInScreen</name>
    <message>
        <source>Welcome back</source>
        <translation>Welcome back</translation>
    </message>
    <message>
        <source>Pick up where you left off.</source>
        <translation>Pick up where you left off.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message>
        <source>Fill demo account</source>
        <translation>Fill demo account</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>No account yet? Create one</source>
        <translation>No account yet? Create one</translation>
    </message>
</context>
<context>
    <name>SignUpScreen</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
    <message>
        <source>Already have an account? Sign in</source>
        <translation>Already have an account? Sign in</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Use a different email</source>
        <translation>Use a different email</translation>
    </message>
    <message>
        <source>Demo: the code is </source>
        <translation>Demo: the code is </translation>
    </message>
    <message>
        <source>Enter the code</source>
        <translation>Enter the code</translation>
    </message>
    <message>
        <source>We sent a six-digit code to </source>
        <translation>We sent a six-digit code to </translation>
    </message>
    <message>
        <source>Create your account</source>
        <translation>Create your account</translation>
    </message>
    <message>
        <source>Then you apply for your company and we open it once it is checked. We email you a code to confirm.</source>
        <translation>Then you apply for your company and we open it once it is checked. We email you a code to confirm.</translation>
    </message>
    <message>
        <source>Send a new code</source>
        <translation>Send a new code</translation>
    </message>
    <message>
        <source>Send a new code in </source>
        <translation>Send a new code in </translation>
    </message>
    <message>
        <source>That code is not right</source>
        <translation>That code is not right</translation>
    </message>
    <message>
        <source>A new code is on its way</source>
        <translation>A new code is on its way</translation>
    </message>
    <message>
        <source>This email already has an account. Sign in with your password.</source>
        <translation>This email already has an account. Sign in with your password.</translation>
    </message>
</context>
<context>
    <name>StaffConsoleScreen</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Fiscalisation</source>
        <translation>Fiscalisation</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file was damaged, so your settings were reset to their defaults. The old file was kept at %1.</source>
        <translation>The settings file was damaged, so your settings were reset to their defaults. The old file was kept at %1.</translation>
    </message>
</context>
<context>
    <name>StatementCaptions</name>
    <message>
        <source>Revenue from sales and services</source>
        <translation>Revenue from sales and services</translation>
    </message>
    <message>
        <source>Other income</source>
        <translation>Other income</translation>
    </message>
    <message>
        <source>Total revenue</source>
        <translation>Total revenue</translation>
    </message>
    <message>
        <source>Cost of sales</source>
        <translation>Cost of sales</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>Gross profit</translation>
    </message>
    <message>
        <source>Staff costs (salaries and contributions)</source>
        <translation>Staff costs (salaries and contributions)</translation>
    </message>
    <message>
        <source>Materials and supplies</source>
        <translation>Materials and supplies</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>Utilities and communications</source>
        <translation>Utilities and communications</translation>
    </message>
    <message>
        <source>Transport and fuel</source>
        <translation>Transport and fuel</translation>
    </message>
    <message>
        <source>Professional services</source>
        <translation>Professional services</translation>
    </message>
    <message>
        <source>Depreciation and amortisation</source>
        <translation>Depreciation and amortisation</translation>
    </message>
    <message>
        <source>Other operating expenses</source>
        <translation>Other operating expenses</translation>
    </message>
    <message>
        <source>Total operating expenses</source>
        <translation>Total operating expenses</translation>
    </message>
    <message>
        <source>Operating profit</source>
        <translation>Operating profit</translation>
    </message>
    <message>
        <source>Finance costs</source>
        <translation>Finance costs</translation>
    </message>
    <message>
        <source>Profit before tax</source>
        <translation>Profit before tax</translation>
    </message>
    <message>
        <source>Income tax expense (10 %)</source>
        <translation>Income tax expense (10 %)</translation>
    </message>
    <message>
        <source>Profit for the period</source>
        <translation>Profit for the period</translation>
    </message>
    <message>
        <source>Non-current assets</source>
        <translation>Non-current assets</translation>
    </message>
    <message>
        <source>Property, plant and equipment, at cost</source>
        <translation>Property, plant and equipment, at cost</translation>
    </message>
    <message>
        <source>Accumulated depreciation</source>
        <translation>Accumulated depreciation</translation>
    </message>
    <message>
        <source>Property, plant and equipment, net</source>
        <translation>Property, plant and equipment, net</translation>
    </message>
    <message>
        <source>Intangible assets</source>
        <translation>Intangible assets</translation>
    </message>
    <message>
        <source>Total non-current assets</source>
        <translation>Total non-current assets</translation>
    </message>
    <message>
        <source>Current assets</source>
        <translation>Current assets</translation>
    </message>
    <message>
        <source>Inventories</source>
        <translation>Inventories</translation>
    </message>
    <message>
        <source>Trade receivables</source>
        <translation>Trade receivables</translation>
    </message>
    <message>
        <source>Prepayments and VAT receivable</source>
        <translation>Prepayments and VAT receivable</translation>
    </message>
    <message>
        <source>Cash and cash equivalents</source>
        <translation>Cash and cash equivalents</translation>
    </message>
    <message>
        <source>Other current assets</source>
        <translation>Other current assets</translation>
    </message>
    <message>
        <source>Total current assets</source>
        <translation>Total current assets</translation>
    </message>
    <message>
        <source>Total assets</source>
        <translation>Total assets</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Equity</translation>
    </message>
    <message>
        <source>Share capital</source>
        <translation>Share capital</translation>
    </message>
    <message>
        <source>Retained earnings</source>
        <translation>Retained earnings</translation>
    </message>
    <message>
        <source>Result for the period</source>
        <translation>Result for the period</translation>
    </message>
    <message>
        <source>Total equity</source>
        <translation>Total equity</translation>
    </message>
    <message>
        <source>Non-current liabilities</source>
        <translation>Non-current liabilities</translation>
    </message>
    <message>
        <source>Loans and borrowings</source>
        <translation>Loans and borrowings</translation>
    </message>
    <message>
        <source>Total non-current liabilities</source>
        <translation>Total non-current liabilities</translation>
    </message>
    <message>
        <source>Current liabilities</source>
        <translation>Current liabilities</translation>
    </message>
    <message>
        <source>Trade payables</source>
        <translation>Trade payables</translation>
    </message>
    <message>
        <source>VAT payable</source>
        <translation>VAT payable</translation>
    </message>
    <message>
        <source>Salaries, contributions and payroll tax payable</source>
        <translation>Salaries, contributions and payroll tax payable</translation>
    </message>
    <message>
        <source>Income tax and withholding tax payable</source>
        <translation>Income tax and withholding tax payable</translation>
    </message>
    <message>
        <source>Other liabilities</source>
        <translation>Other liabilities</translation>
    </message>
    <message>
        <source>Total current liabilities</source>
        <translation>Total current liabilities</translation>
    </message>
    <message>
        <source>Total equity and liabilities</source>
        <translation>Total equity and liabilities</translation>
    </message>
    <message>
        <source>Depreciation (non-cash)</source>
        <translation>Depreciation (non-cash)</translation>
    </message>
    <message>
        <source>Change in receivables</source>
        <translation>Change in receivables</translation>
    </message>
    <message>
        <source>Change in inventories</source>
        <translation>Change in inventories</translation>
    </message>
    <message>
        <source>Change in prepayments and VAT receivable</source>
        <translation>Change in prepayments and VAT receivable</translation>
    </message>
    <message>
        <source>Change in trade payables</source>
        <translation>Change in trade payables</translation>
    </message>
    <message>
        <source>Change in taxes and salaries payable</source>
        <translation>Change in taxes and salaries payable</translation>
    </message>
    <message>
        <source>Net cash from operating activities</source>
        <translation>Net cash from operating activities</translation>
    </message>
    <message>
        <source>Purchase of fixed assets</source>
        <translation>Purchase of fixed assets</translation>
    </message>
    <message>
        <source>Net cash from investing activities</source>
        <translation>Net cash from investing activities</translation>
    </message>
    <message>
        <source>Loans received (repaid)</source>
        <translation>Loans received (repaid)</translation>
    </message>
    <message>
        <source>Capital contributed</source>
        <translation>Capital contributed</translation>
    </message>
    <message>
        <source>Net cash from financing activities</source>
        <translation>Net cash from financing activities</translation>
    </message>
    <message>
        <source>Net change in cash</source>
        <translation>Net change in cash</translation>
    </message>
    <message>
        <source>Cash at the start of the period</source>
        <translation>Cash at the start of the period</translation>
    </message>
    <message>
        <source>Cash at the end of the period</source>
        <translation>Cash at the end of the period</translation>
    </message>
    <message>
        <source>Equity at the start</source>
        <translation>Equity at the start</translation>
    </message>
    <message>
        <source>Capital paid in</source>
        <translation>Capital paid in</translation>
    </message>
    <message>
        <source>Profit (loss) of the period</source>
        <translation>Profit (loss) of the period</translation>
    </message>
    <message>
        <source>Dividends distributed</source>
        <translation>Dividends distributed</translation>
    </message>
    <message>
        <source>Equity at the end</source>
        <translation>Equity at the end</translation>
    </message>
</context>
<context>
    <name>StatementDataTab</name>
    <message>
        <source>Cost of sales · Gross profit · Net profit</source>
        <translation>Cost of sales · Gross profit · Net profit</translation>
    </message>
    <message>
        <source>Share capital · Retained earnings · Dividends</source>
        <translation>Share capital · Retained earnings · Dividends</translation>
    </message>
    <message>
        <source>Loans · Finance costs</source>
        <translation>Loans · Finance costs</translation>
    </message>
    <message>
        <source>Other current assets · Other liabilities</source>
        <translation>Other current assets · Other liabilities</translation>
    </message>
    <message>
        <source>The two lines for what fits nowhere else.</source>
        <translation>The two lines for what fits nowhere else.</translation>
    </message>
    <message>
        <source>Opening stock</source>
        <translation>Opening stock</translation>
    </message>
    <message>
        <source>What the stock was worth the day the period began. Without it, cost of sales and profit are not computed.</source>
        <translation>What the stock was worth the day the period began. Without it, cost of sales and profit are not computed.</translation>
    </message>
    <message>
        <source>Stock count adjustment</source>
        <translation>Stock count adjustment</translation>
    </message>
    <message>
        <source>The difference between the counted stock and the books: positive raises stock, negative lowers it against cost of sales.</source>
        <translation>The difference between the counted stock and the books: positive raises stock, negative lowers it against cost of sales.</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Capital the owner paid in, by bank or cash.</source>
        <translation>Capital the owner paid in, by bank or cash.</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividend</translation>
    </message>
    <message>
        <source>Profit distributed to the owner.</source>
        <translation>Profit distributed to the owner.</translation>
    </message>
    <message>
        <source>Loan received</source>
        <translation>Loan received</translation>
    </message>
    <message>
        <source>Loans and overdrafts. The principal is a liability, not income.</source>
        <translation>Loans and overdrafts. The principal is a liability, not income.</translation>
    </message>
    <message>
        <source>Loan instalment</source>
        <translation>Loan instalment</translation>
    </message>
    <message>
        <source>One instalment, split: only the interest part is an expense.</source>
        <translation>One instalment, split: only the interest part is an expense.</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Tax paid</translation>
    </message>
    <message>
        <source>Corporate tax or advances paid to ATK, so the liability clears.</source>
        <translation>Corporate tax or advances paid to ATK, so the liability clears.</translation>
    </message>
    <message>
        <source>Taxes payable · Cash</source>
        <translation>Taxes payable · Cash</translation>
    </message>
    <message>
        <source>Other current asset</source>
        <translation>Other current asset</translation>
    </message>
    <message>
        <source>Other liability</source>
        <translation>Other liability</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>of which interest</source>
        <translation>of which interest</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Not a valid number</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>The entry could not be saved: %1</source>
        <translation>The entry could not be saved: %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>No entry yet.</source>
        <translation>No entry yet.</translation>
    </message>
    <message>
        <source>A statement is waiting for this; without it some lines show as not computed.</source>
        <translation>A statement is waiting for this; without it some lines show as not computed.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>What cannot be read from the books: capital, loans, taxes paid, stock counts. Each entry is a posting, so the statements use it at once.</source>
        <translation>What cannot be read from the books: capital, loans, taxes paid, stock counts. Each entry is a posting, so the statements use it at once.</translation>
    </message>
    <message>
        <source>The entry could not be deleted: %1</source>
        <translation>The entry could not be deleted: %1</translation>
    </message>
</context>
<context>
    <name>StockCardSheet</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Downloaded </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
    <message>
        <source>Stock card</source>
        <translation>Stock card</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>No movement in this period.</source>
        <translation>No movement in this period.</translation>
    </message>
</context>
<context>
    <name>StockList</name>
    <message>
        <source>Stock card</source>
        <translation>Stock card</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>SummaryInvoiceDialog</name>
    <message>
        <source>Summary invoice</source>
        <translation>Summary invoice</translation>
    </message>
    <message>
        <source>One invoice for a customer from the fiscal coupons of a period.</source>
        <translation>One invoice for a customer from the fiscal coupons of a period.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Create invoice</source>
        <translation>Create invoice</translation>
    </message>
    <message>
        <source>No fiscal coupons without an invoice for this customer in the period.</source>
        <translation>No fiscal coupons without an invoice for this customer in the period.</translation>
    </message>
    <message numerus="yes">
        <source>%n coupons · </source>
        <translation>
            <numerusform>%n coupon · </numerusform>
            <numerusform>%n coupons · </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableReadError</name>
    <message>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>The file is not a valid spreadsheet (xlsx, csv or txt).</source>
        <translation>The file is not a valid spreadsheet (xlsx, csv or txt).</translation>
    </message>
    <message>
        <source>Not an xlsx file.</source>
        <translation>Not an xlsx file.</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <translation>The file is too large to import.</translation>
    </message>
    <message>
        <source>The file has too many parts to be a spreadsheet.</source>
        <translation>The file has too many parts to be a spreadsheet.</translation>
    </message>
    <message>
        <source>The file has too many rows to import.</source>
        <translation>The file has too many rows to import.</translation>
    </message>
    <message>
        <source>The file has too many columns to import.</source>
        <translation>The file has too many columns to import.</translation>
    </message>
    <message>
        <source>The file contains XML declarations that are not allowed.</source>
        <translation>The file contains XML declarations that are not allowed.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>The file is damaged.</translation>
    </message>
</context>
<context>
    <name>TaxRatesInUse</name>
    <message>
        <source>not in VAT</source>
        <translation>not in VAT</translation>
    </message>
    <message>
        <source>on profit (real income)</source>
        <translation>on profit (real income)</translation>
    </message>
    <message>
        <source>of turnover (presumptive)</source>
        <translation>of turnover (presumptive)</translation>
    </message>
    <message>
        <source>from 1.7.2026: 500 €</source>
        <translation>from 1.7.2026: 500 €</translation>
    </message>
</context>
<context>
    <name>TodayTile</name>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>What needs doing today and this week</source>
        <translation>What needs doing today and this week</translation>
    </message>
</context>
<context>
    <name>UnitsEditor</name>
    <message>
        <source>New unit</source>
        <translation>New unit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Unit name</source>
        <translation>Unit name</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Unit number</translation>
    </message>
    <message>
        <source>What the unit does</source>
        <translation>What the unit does</translation>
    </message>
    <message>
        <source>As ATK lists them: the shop, the warehouse, the office. Each unit has a name and what it does there.</source>
        <translation>As ATK lists them: the shop, the warehouse, the office. Each unit has a name and what it does there.</translation>
    </message>
    <message>
        <source>Add unit</source>
        <translation>Add unit</translation>
    </message>
    <message>
        <source>Add at least one unit with a name and an activity.</source>
        <translation>Add at least one unit with a name and an activity.</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Save them before you leave, or discard them.</source>
        <translation>Save them before you leave, or discard them.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>Validators</name>
    <message>
        <source>Required</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Not a valid number</source>
        <translation>Not a valid number</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Enter a valid email</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>At least 8 characters</translation>
    </message>
    <message>
        <source>Enter a valid phone number (at least 8 digits).</source>
        <translation>Enter a valid phone number (at least 8 digits).</translation>
    </message>
</context>
<context>
    <name>VatScreen</name>
    <message>
        <source>VAT payable</source>
        <translation>VAT payable</translation>
    </message>
    <message>
        <source>VAT credit carried forward</source>
        <translation>VAT credit carried forward</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>at 18 %</source>
        <translation>at 18 %</translation>
    </message>
    <message>
        <source>at 8 %</source>
        <translation>at 8 %</translation>
    </message>
    <message>
        <source>Exempt / 0 %</source>
        <translation>Exempt / 0 %</translation>
    </message>
    <message>
        <source>VAT return</source>
        <translation>VAT return</translation>
    </message>
    <message>
        <source>Form TV, due by the 20th of the following month. Books for EDI.</source>
        <translation>Form TV, due by the 20th of the following month. Books for EDI.</translation>
    </message>
    <message>
        <source>Output VAT (sales)</source>
        <translation>Output VAT (sales)</translation>
    </message>
    <message>
        <source>Input VAT (purchases)</source>
        <translation>Input VAT (purchases)</translation>
    </message>
    <message>
        <source>Sales book</source>
        <translation>Sales book</translation>
    </message>
    <message>
        <source>Reverse charge (service from abroad)</source>
        <translation>Reverse charge (service from abroad)</translation>
    </message>
    <message>
        <source>Purchase book</source>
        <translation>Purchase book</translation>
    </message>
    <message>
        <source>In the ATK layout: upload the file in EDI as it is. Check the NUI column where it is empty or shows a code.</source>
        <translation>In the ATK layout: upload the file in EDI as it is. Check the NUI column where it is empty or shows a code.</translation>
    </message>
    <message>
        <source>Excel for EDI (ATK)</source>
        <translation>Excel for EDI (ATK)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>No invoices yet</translation>
    </message>
    <message>
        <source>This company is not registered for VAT.</source>
        <translation>This company is not registered for VAT.</translation>
    </message>
    <message>
        <source>Turnover this year</source>
        <translation>Turnover this year</translation>
    </message>
    <message>
        <source>Above €30,000: VAT registration is mandatory.</source>
        <translation>Above €30,000: VAT registration is mandatory.</translation>
    </message>
    <message>
        <source>Quarterly books for ATK</source>
        <translation>Quarterly books for ATK</translation>
    </message>
    <message>
        <source>Companies outside VAT file the purchase book and the sales book every quarter, by the 15th of the following month. The files below are in the ATK layout, ready for EDI.</source>
        <translation>Companies outside VAT file the purchase book and the sales book every quarter, by the 15th of the following month. The files below are in the ATK layout, ready for EDI.</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quarter</translation>
    </message>
    <message>
        <source>Downloaded </source>
        <translation>Downloaded </translation>
    </message>
    <message>
        <source>The file could not be saved. </source>
        <translation>The file could not be saved. </translation>
    </message>
</context>
<context>
    <name>VehicleCard</name>
    <message>
        <source>/day</source>
        <translation>/day</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Next: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n seat</numerusform>
            <numerusform>%n seats</numerusform>
        </translation>
    </message>
    <message>
        <source>Book value</source>
        <translation>Book value</translation>
    </message>
    <message>
        <source>Yearly depreciation</source>
        <translation>Yearly depreciation</translation>
    </message>
    <message>
        <source>%1 is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental.</source>
        <translation>%1 is over 200 000 km; UA MIPT 11/2023 art. 4 bars it from rental.</translation>
    </message>
    <message>
        <source>Return the car</source>
        <translation>Return the car</translation>
    </message>
    <message>
        <source>Hand over the car</source>
        <translation>Hand over the car</translation>
    </message>
    <message>
        <source>Back on the road</source>
        <translation>Back on the road</translation>
    </message>
    <message>
        <source>Rent out</source>
        <translation>Rent out</translation>
    </message>
    <message>
        <source>Contract (PDF)</source>
        <translation>Contract (PDF)</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Put in service</source>
        <translation>Put in service</translation>
    </message>
    <message>
        <source>Sell the car</source>
        <translation>Sell the car</translation>
    </message>
</context>
<context>
    <name>VehicleDialogs</name>
    <message>
        <source>Sell the car</source>
        <translation>Sell the car</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sale price (VAT included)</source>
        <translation>Sale price (VAT included)</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Buyer</translation>
    </message>
    <message>
        <source>Bank transfer</source>
        <translation>Bank transfer</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Accumulated</translation>
    </message>
    <message>
        <source>Book value</source>
        <translation>Book value</translation>
    </message>
    <message>
        <source>Result of the sale</source>
        <translation>Result of the sale</translation>
    </message>
    <message>
        <source>Put in service</source>
        <translation>Put in service</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Reason (service, damage)</source>
        <translation>Reason (service, damage)</translation>
    </message>
    <message>
        <source>Back on the road</source>
        <translation>Back on the road</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>New vehicle</source>
        <translation>New vehicle</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Make and model</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Chassis no. (VIN)</source>
        <translation>Chassis no. (VIN)</translation>
    </message>
    <message>
        <source>List price per day</source>
        <translation>List price per day</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Gearbox</source>
        <translation>Gearbox</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Odometer (km)</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Useful life (years)</source>
        <translation>Useful life (years)</translation>
    </message>
    <message>
        <source>20 % a year</source>
        <translation>20 % a year</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Invoice %1 written; the car is in the archive.</source>
        <translation>Invoice %1 written; the car is in the archive.</translation>
    </message>
</context>
<context>
    <name>VersionedUpdate</name>
    <message>
        <source>This invoice was deleted since you opened it.</source>
        <translation>This invoice was deleted since you opened it.</translation>
    </message>
    <message>
        <source>This partner was deleted since you opened it.</source>
        <translation>This partner was deleted since you opened it.</translation>
    </message>
    <message>
        <source>This item was deleted since you opened it.</source>
        <translation>This item was deleted since you opened it.</translation>
    </message>
    <message>
        <source>This company was deleted since you opened it.</source>
        <translation>This company was deleted since you opened it.</translation>
    </message>
    <message>
        <source>This record was deleted since you opened it.</source>
        <translation>This record was deleted since you opened it.</translation>
    </message>
    <message>
        <source>This invoice was changed since you opened it. Reload to see the changes.</source>
        <translation>This invoice was changed since you opened it. Reload to see the changes.</translation>
    </message>
    <message>
        <source>This partner was changed since you opened it. Reload to see the changes.</source>
        <translation>This partner was changed since you opened it. Reload to see the changes.</translation>
    </message>
    <message>
        <source>This item was changed since you opened it. Reload to see the changes.</source>
        <translation>This item was changed since you opened it. Reload to see the changes.</translation>
    </message>
    <message>
        <source>This company was changed since you opened it. Reload to see the changes.</source>
        <translation>This company was changed since you opened it. Reload to see the changes.</translation>
    </message>
    <message>
        <source>This record was changed since you opened it. Reload to see the changes.</source>
        <translation>This record was changed since you opened it. Reload to see the changes.</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Approval</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Welcome, </source>
        <translation>Welcome, </translation>
    </message>
    <message>
        <source>Register your business. Once approved you get straight to work.</source>
        <translation>Register your business. Once approved you get straight to work.</translation>
    </message>
    <message>
        <source>Start typing the name and pick it from the ARBK register: NUI, town and legal form fill in by themselves.</source>
        <translation>Start typing the name and pick it from the ARBK register: NUI, town and legal form fill in by themselves.</translation>
    </message>
    <message>
        <source>Registered for VAT</source>
        <translation>Registered for VAT</translation>
    </message>
    <message>
        <source>Do you have an accountant?</source>
        <translation>Do you have an accountant?</translation>
    </message>
    <message>
        <source>Enter their email; once the company is opened, we invite them to work inside it.</source>
        <translation>Enter their email; once the company is opened, we invite them to work inside it.</translation>
    </message>
    <message>
        <source>Accountant&apos;s email</source>
        <translation>Accountant&apos;s email</translation>
    </message>
    <message>
        <source>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</source>
        <translation>Merivane reviews the application and opens the company, usually the same day. We let you know by e-mail.</translation>
    </message>
    <message>
        <source>Send application</source>
        <translation>Send application</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Application sent. The company is created once approved.</source>
        <translation>Application sent. The company is created once approved.</translation>
    </message>
    <message>
        <source>The registration did not finish. Try again.</source>
        <translation>The registration did not finish. Try again.</translation>
    </message>
</context>
</TS>
